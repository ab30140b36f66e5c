#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "widgets/desktop/display_server_sync.h"
#include "widgets/desktop/x11_connection.h"

namespace quorx::widgets {

namespace {

// Only a connection that stopped answering takes this long.
constexpr int kGiveUpMs = 2000;

xcb_atom_t MarkerAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = InternAtom(connection, "_QUORX_CATCH_UP");
    return atom;
}

// Waits in the event loop for the server's notice of the marker property.
// The server sends its events in order, so by the time the notice is
// handled every event sent before it has been handled too.
class MarkerWatch : public QAbstractNativeEventFilter {
public:
    MarkerWatch(xcb_window_t window, xcb_atom_t atom, QEventLoop& loop)
        : window_(window), atom_(atom), loop_(loop) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != window_ || notify->atom != atom_ ||
            notify->state != XCB_PROPERTY_NEW_VALUE) {
            return false;
        }
        time_ = notify->time;
        loop_.quit();
        return true;
    }

    std::optional<std::uint32_t> time() const { return time_; }

private:
    xcb_window_t window_;
    xcb_atom_t atom_;
    QEventLoop& loop_;
    std::optional<std::uint32_t> time_;
};

}  // namespace

std::optional<std::uint32_t> CatchUpWithDisplayServer(QWidget* window) {
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr || window == nullptr || window->windowHandle() == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t atom = MarkerAtom(connection);
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto xWindow = static_cast<xcb_window_t>(window->winId());

    QEventLoop loop;
    MarkerWatch watch(xWindow, atom, loop);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    // Appending nothing changes no value but still makes the server send a
    // property notice with its current time.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xWindow, atom, XCB_ATOM_INTEGER, 32, 0,
                        nullptr);
    xcb_delete_property(connection, xWindow, atom);
    xcb_flush(connection);
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    // What the handled events queued for the window (a new position, say)
    // is delivered now, before the caller acts on it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return watch.time();
}

}  // namespace quorx::widgets
