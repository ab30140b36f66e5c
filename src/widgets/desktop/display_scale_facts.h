#pragma once

#include <QByteArray>
#include <optional>

namespace quorx::widgets {

// What the display server says of the scale before Qt connects to it.
struct DisplayScaleFacts {
    // The text of the X resource Xft.dpi, as Qt reads it from the root
    // window's RESOURCE_MANAGER.
    std::optional<QByteArray> xftDpi;
    // The width of the X screen in device pixels.
    std::optional<int> screenWidth;
};

// Asked of the X server that DISPLAY names, if Qt is going to use X11;
// nothing elsewhere, and nothing where no X server answers.
DisplayScaleFacts ReadDisplayScaleFacts();

}  // namespace quorx::widgets
