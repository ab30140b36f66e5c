#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace quorx::widgets {

// The width of the window manager's frame on each side of the top-level
// `window`, as Qt reports its frame and client geometry; nothing while it
// is not framed, and nothing where the two do not make a frame (every side
// at least zero): while a window manager takes a window in, Qt may report
// a client size the frame has not caught up with.
std::optional<QMargins> FrameMargins(const QWidget& window);

}  // namespace quorx::widgets
