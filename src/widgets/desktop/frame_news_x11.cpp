/*
 * Installs an application-wide native event filter only where an X11 connection exists, and
 * removes it on destruction. For each raw xcb event it checks whether the event concerns this
 * window's own X window: a configure, reparent or map notice, or a change to its
 * _NET_FRAME_EXTENTS property. If so, it calls the owner's callback, and it never consumes the
 * event, so Qt still handles it.
 */
#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "widgets/desktop/frame_news.h"
#include "widgets/desktop/x11_connection.h"

namespace quorx::widgets {

namespace {

// Looked up once, on the first call, and kept in a function-local static for every later call.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

}  // namespace

FrameNews::FrameNews(QWidget* window, std::function<void()> onNews)
    : QObject(window), window_(window), onNews_(std::move(onNews)) {
    if (X11Connection() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

FrameNews::~FrameNews() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(this);
    }
}

bool FrameNews::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    // Until the window is created it has no X window, and nothing to report.
    const QWindow* handle = window_->windowHandle();
    if (eventType != "xcb_generic_event_t" || handle == nullptr || handle->handle() == nullptr) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window_->winId());
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    bool news = false;
    // The top bit of response_type marks an event sent by another client rather than by the
    // server; with it masked off, a sent configure notice counts too.
    switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
            news = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id;
            break;
        case XCB_REPARENT_NOTIFY:
            news = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == id;
            break;
        case XCB_MAP_NOTIFY:
            news = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id;
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            news = notify->window == id && X11Connection() != nullptr &&
                   notify->atom == FrameExtentsAtom(X11Connection());
            break;
        }
        default:
            break;
    }
    if (news) {
        onNews_();
    }
    // Qt handles every one of them as well.
    return false;
}

}  // namespace quorx::widgets
