#include <xcb/xcb.h>

#include <QList>
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "widgets/desktop/display_scale_facts.h"

namespace quorx::widgets {

namespace {

// How Qt finds the resource: the line's start, with xrdb's tab.
constexpr char kXftDpi[] = "Xft.dpi:\t";

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

struct Free {
    void operator()(void* reply) const { std::free(reply); }
};

// Qt takes the X11 platform by itself only where none is chosen.
bool QtTakesX11() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb");
}

}  // namespace

// A connection of its own, made and closed before Qt makes the program's.
DisplayScaleFacts ReadDisplayScaleFacts() {
    if (!QtTakesX11()) {
        return {};
    }
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return {};
    }
    const xcb_screen_t& screen = *screens.data;
    DisplayScaleFacts facts;
    facts.screenWidth = screen.width_in_pixels;

    const std::unique_ptr<xcb_get_property_reply_t, Free> reply(xcb_get_property_reply(
        connection.get(),
        xcb_get_property(connection.get(), 0, screen.root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, 0, std::numeric_limits<std::uint32_t>::max() / 4),
        nullptr));
    if (!reply || reply->format != 8) {
        return facts;
    }
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    // The last line of it counts, as with Qt.
    for (const QByteArray& line : resources.split('\n')) {
        if (line.startsWith(kXftDpi)) {
            facts.xftDpi = line.mid(sizeof kXftDpi - 1);
        }
    }
    return facts;
}

}  // namespace quorx::widgets
