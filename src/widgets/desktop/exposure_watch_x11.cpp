#include <xcb/xcb.h>

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "widgets/desktop/exposure_watch.h"
#include "widgets/desktop/x11_connection.h"

namespace quorx::widgets {

namespace {

// The watch's own connection to the program's X server, made when first
// asked for and kept: events for a window go to every client that asked
// for them, and Qt's connection is read by Qt alone.
xcb_connection_t* WatchConnection() {
    static xcb_connection_t* const connection = []() -> xcb_connection_t* {
        if (X11Connection() == nullptr) {
            return nullptr;
        }
        const QByteArray display = qgetenv("DISPLAY");
        xcb_connection_t* made =
            xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
        if (xcb_connection_has_error(made) != 0) {
            xcb_disconnect(made);
            return nullptr;
        }
        return made;
    }();
    return connection;
}

void SelectExposures(xcb_connection_t* connection, xcb_window_t window, bool on) {
    const std::uint32_t mask = on ? XCB_EVENT_MASK_EXPOSURE : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    // Answered, the change is in effect: nothing exposed after it is missed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

ExposureWatch::ExposureWatch(const QWidget& window) {
    xcb_connection_t* const connection = WatchConnection();
    const QWindow* handle = window.windowHandle();
    if (connection == nullptr || handle == nullptr || handle->handle() == nullptr) {
        return;
    }
    window_ = static_cast<unsigned>(window.winId());
    SelectExposures(connection, window_, true);
}

ExposureWatch::~ExposureWatch() {
    xcb_connection_t* const connection = WatchConnection();
    if (connection == nullptr || window_ == 0) {
        return;
    }
    SelectExposures(connection, window_, false);
    // What came before the change of mask counts for nothing now.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        std::free(event);
    }
}

bool ExposureWatch::exposed(const QWidget& part) {
    xcb_connection_t* const connection = WatchConnection();
    if (connection == nullptr || window_ == 0) {
        return false;
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7f) != XCB_EXPOSE) {
            continue;
        }
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        if (expose->window == window_) {
            exposed_ |= QRect(expose->x, expose->y, expose->width, expose->height);
        }
    }
    // The X server tells exposures in device pixels of the window.
    const qreal ratio = part.devicePixelRatioF();
    const QRect area = QRectF(QPointF(part.mapTo(part.window(), QPoint(0, 0))) * ratio,
                              QSizeF(part.size()) * ratio)
                           .toAlignedRect();
    const bool hit = exposed_.intersects(area);
    exposed_ = QRect();
    return hit;
}

}  // namespace quorx::widgets
