/*
 * Reads and sets a top-level window's place and size in device pixels over Qt's own xcb
 * connection, so that Qt's rounding to logical pixels never comes in. ReadDeviceFrame puts
 * together the window's geometry, its position on the root and either _NET_FRAME_EXTENTS or the
 * geometry of the frame window around it; DeviceScreenOf and DeviceAvailableArea then weigh that
 * against Qt's screens and the EWMH work area. Moves and resizes go out as configure requests
 * whose position depends on the gravity in WM_NORMAL_HINTS, which PlaceByFrame and HintsWatch set
 * back to north-west whenever Qt rewrites the hints. Where X11Connection() is null, each entry
 * point returns nothing or does nothing.
 */
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/x11_connection.h"

namespace quorx::widgets {

namespace {

// xcb replies are allocated with malloc and must be released with free; Owned ties that to scope,
// so every early return below releases its reply.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return {reply, &std::free};
}

// A 32-bit property of `type` (CARDINAL, ATOM, WINDOW), empty where the
// window has none.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  std::string_view name, xcb_atom_t type) {
    // An atom the server has never interned names no property on any window, so NONE here means
    // the property is absent.
    const xcb_atom_t atom = InternAtom(connection, name, /*existingOnly=*/true);
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    // Offset 0 and length 1024 are in 32-bit units, so at most 1024 values are read; the 0 before
    // the window leaves the property in place.
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, type, 0, 1024), nullptr));
    // A property of another type or format counts as absent and is not reinterpreted.
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 16 bytes make 4 values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     std::string_view name) {
    return Values(connection, window, name, XCB_ATOM_CARDINAL);
}

// The root of the first screen that the connection's setup lists.
xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A window's outer rectangle, its border included, relative to its parent.
std::optional<QRect> Geometry(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    const int border = reply->border_width;
    // X reports width and height without the border and x and y at the border's outer corner: a
    // 100×50 window with a 1-pixel border gives 102×52.
    return QRect(reply->x, reply->y, reply->width + 2 * border, reply->height + 2 * border);
}

std::optional<QPoint> RootPosition(xcb_connection_t* connection, xcb_window_t window) {
    // Translating the window's own origin into root coordinates gives its absolute position,
    // however deeply it is nested.
    const auto reply = Own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, Root(connection), 0, 0),
        nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return QPoint(reply->dst_x, reply->dst_y);
}

// The child of the root that holds `window`: the window manager's frame,
// or the window itself where it has none.
xcb_window_t TopLevelOf(xcb_connection_t* connection, xcb_window_t window) {
    // Climbs through parents until the parent is the root; a failed query stops the climb at the
    // window reached so far, so nested frames end at the outermost one.
    for (;;) {
        const auto tree =
            Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = tree->parent;
    }
}

// An EWMH window manager runs: its check window names itself.
std::optional<xcb_window_t> WindowManagerCheck(xcb_connection_t* connection) {
    // The root names a check window, and that window must name itself in turn. A property left
    // behind by a window manager that has exited points to a window that is gone, so the second
    // read comes back empty.
    const auto check =
        Values(connection, Root(connection), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.size() != 1) {
        return std::nullopt;
    }
    const auto own = Values(connection, check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (own.size() != 1 || own[0] != check[0]) {
        return std::nullopt;
    }
    return check[0];
}

bool WindowManagerPublishesExtents(xcb_connection_t* connection) {
    if (!WindowManagerCheck(connection)) {
        return false;
    }
    // Extents count only if the window manager lists them among the hints it supports.
    const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    const auto supported = Values(connection, Root(connection), "_NET_SUPPORTED", XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), extents) != supported.end();
}

}  // namespace

std::optional<DeviceFrame> ReadDeviceFrame(const QWidget& window) {
    xcb_connection_t* const connection = X11Connection();
    // The window handle is checked before winId() because Qt's winId() creates a native window for
    // a widget that has none.
    if (connection == nullptr || window.windowHandle() == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto size = Geometry(connection, id);
    const auto origin = RootPosition(connection, id);
    if (!size || !origin) {
        return std::nullopt;
    }
    // The client area starts as the window's own rectangle, with no frame, taken as known.
    DeviceFrame frame{QRect(*origin, size->size()), {}, true};
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> extents = Cardinals(connection, id, "_NET_FRAME_EXTENTS");
    if (extents.size() == 4) {
        // The published order is left, right, top, bottom, while QMargins takes left, top, right,
        // bottom, hence indices 0, 2, 1, 3: {2, 2, 24, 2} becomes QMargins(2, 24, 2, 2).
        frame.extents = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                                 static_cast<int>(extents[1]), static_cast<int>(extents[3]));
        return frame;
    }
    // Without published extents the frame window says how wide the frame
    // is; a window manager that publishes them has the last word, though.
    const xcb_window_t top = TopLevelOf(connection, id);
    // Where the window is its own top level, nothing reparented it and the extents stay zero.
    if (top != id) {
        const auto outer = Geometry(connection, top);
        // Both rectangles are in root coordinates, since the top level's parent is the root. A
        // frame of (0,0,204×228) around a client area of (2,26,200×200) gives margins 2, 26, 2, 2.
        if (outer && outer->contains(frame.client)) {
            frame.extents = QMargins(
                frame.client.left() - outer->left(), frame.client.top() - outer->top(),
                outer->right() - frame.client.right(), outer->bottom() - frame.client.bottom());
        }
    }
    // Margins found here are final only where no window manager is going to publish extents;
    // otherwise they hold only until it does.
    frame.known = !WindowManagerPublishesExtents(connection);
    return frame;
}

namespace {

// Qt keeps a screen's origin in device pixels and scales its size.
QRect DeviceGeometry(const QScreen& screen) {
    const QRect logical = screen.geometry();
    // The origin is kept and only the size is scaled and rounded: 1280×720 at a factor of 1.5
    // becomes 1920×1080 from the same corner.
    return {logical.topLeft(), (QSizeF(logical.size()) * screen.devicePixelRatio()).toSize()};
}

}  // namespace

const QScreen* DeviceScreenOf(const DeviceFrame& frame) {
    if (X11Connection() == nullptr) {
        return nullptr;
    }
    // An empty client area has no centre to speak of, so its top-left is used; the first screen in
    // Qt's list that contains the point is taken.
    const QPoint centre = frame.client.isEmpty() ? frame.client.topLeft() : frame.client.center();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (DeviceGeometry(*screen).contains(centre)) {
            return screen;
        }
    }
    return nullptr;
}

std::optional<QRect> DeviceAvailableArea(const QScreen& screen) {
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_window_t root = Root(connection);
    const auto rootGeometry = Geometry(connection, root);
    if (!rootGeometry) {
        return std::nullopt;
    }
    // Clipping to the root keeps a scaled size that runs past the root window inside it: (1920,0)
    // at 1921 wide on a 3840-wide root ends at 3839.
    QRect area = DeviceGeometry(screen).intersected(QRect(QPoint(0, 0), rootGeometry->size()));
    // x, y, width, height for each desktop; the current one counts.
    const std::vector<std::uint32_t> work = Cardinals(connection, root, "_NET_WORKAREA");
    const std::vector<std::uint32_t> current = Cardinals(connection, root, "_NET_CURRENT_DESKTOP");
    // Without _NET_CURRENT_DESKTOP, the first desktop is taken.
    const std::size_t desktop = current.empty() ? 0 : current[0];
    // The work area counts only if the list holds a full entry for that desktop: desktop 2 needs
    // at least 12 values; otherwise the screen is left whole.
    if (work.size() >= 4 * (desktop + 1)) {
        const std::uint32_t* w = &work[4 * desktop];
        area = area.intersected(QRect(static_cast<int>(w[0]), static_cast<int>(w[1]),
                                      static_cast<int>(w[2]), static_cast<int>(w[3])));
    }
    return area;
}

namespace {

// WM_NORMAL_HINTS: 18 values, the flags first. Qt writes them whole.
constexpr std::size_t kHints = 18;
// Indices of minimum width and height (5, 6), maximum (7, 8), base (15, 16) and gravity (17); the
// flags mark which of them the window manager is to heed.
constexpr std::size_t kMinimum = 5;
constexpr std::size_t kMaximum = 7;
constexpr std::size_t kBase = 15;
constexpr std::size_t kGravity = 17;
constexpr std::uint32_t kMinimumFlag = 1U << 4;
constexpr std::uint32_t kMaximumFlag = 1U << 5;
constexpr std::uint32_t kBaseFlag = 1U << 8;
constexpr std::uint32_t kGravityFlag = 1U << 9;

std::vector<std::uint32_t> NormalHints(xcb_connection_t* connection, xcb_window_t id) {
    std::vector<std::uint32_t> hints =
        Values(connection, id, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS);
    // A missing or short property is padded with zeros, so every index up to kGravity is in range
    // and a missing property has no flags set.
    if (hints.size() < kHints) {
        hints.resize(kHints, 0);
    }
    return hints;
}

void WriteNormalHints(xcb_connection_t* connection, xcb_window_t id,
                      const std::vector<std::uint32_t>& hints) {
    // The property is replaced whole; the count is the number of 32-bit values.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, static_cast<std::uint32_t>(hints.size()),
                        hints.data());
}

void SetPlacedByFrame(std::vector<std::uint32_t>& hints) {
    // Only the gravity flag and value change; the other flags and fields stay as read.
    hints[0] |= kGravityFlag;
    hints[kGravity] = XCB_GRAVITY_NORTH_WEST;
}

void PlaceByFrame(xcb_connection_t* connection, xcb_window_t id) {
    std::vector<std::uint32_t> hints = NormalHints(connection, id);
    // Written only when not already north-west: each write makes the server send a new-value
    // notice, which HintsWatch answers with PlaceByFrame, and writing regardless would repeat
    // without end.
    if (!(hints[0] & kGravityFlag) || hints[kGravity] != XCB_GRAVITY_NORTH_WEST) {
        SetPlacedByFrame(hints);
        WriteNormalHints(connection, id, hints);
    }
}

}  // namespace

std::optional<QPoint> DevicePoint(const QScreen& screen, QPoint logical) {
    if (X11Connection() == nullptr) {
        return std::nullopt;
    }
    const QPoint origin = screen.geometry().topLeft();
    // Only the offset from the screen's origin is scaled: origin (1920,0), logical (2020,100) at
    // factor 2 gives (2120,200).
    return origin + (QPointF(logical - origin) * screen.devicePixelRatio()).toPoint();
}

void PlaceByFrame(const QWidget& window) {
    if (xcb_connection_t* const connection = X11Connection()) {
        PlaceByFrame(connection, static_cast<xcb_window_t>(window.winId()));
        // Flushed so that the request leaves at once rather than with Qt's next batch.
        xcb_flush(connection);
    }
}

namespace {

// Qt rewrites the size hints whole, its gravity with them.
class HintsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // Parented to the window, the watch is deleted with it, and its destructor removes the filter.
    HintsWatch(QWidget* window, std::function<bool()> settled)
        : QObject(window), window_(window), settled_(std::move(settled)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~HintsWatch() override {
        // The application may already be gone when the watch is destroyed.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
    }
    HintsWatch(const HintsWatch&) = delete;
    HintsWatch& operator=(const HintsWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        const QWindow* handle = window_->windowHandle();
        // Until the platform window exists there is no X window whose hints could change, and
        // winId() would create one.
        if (eventType != "xcb_generic_event_t" || handle == nullptr ||
            handle->handle() == nullptr) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Masking with 0x7f clears the bit the server sets on events delivered through SendEvent.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            // Only a new value of the hints on this window counts, and only while settled_ allows
            // it. The watch's own write also arrives here, but by then the gravity is set and
            // PlaceByFrame writes nothing.
            if (notify->atom == XCB_ATOM_WM_NORMAL_HINTS &&
                notify->state == XCB_PROPERTY_NEW_VALUE &&
                notify->window == static_cast<xcb_window_t>(window_->winId()) && settled_()) {
                widgets::PlaceByFrame(*window_);
            }
        }
        // Never consumed, so Qt still handles each event itself.
        return false;
    }

private:
    QWidget* window_;
    std::function<bool()> settled_;
};

}  // namespace

void KeepPlacedByFrame(QWidget* window, std::function<bool()> settled) {
    if (X11Connection() != nullptr) {
        // Owned by `window` through its QObject parent; off X11 no watch is made and `settled` is
        // never called.
        new HintsWatch(window, std::move(settled));
    }
}

namespace {

// Where the window manager is to put the window for its frame to stand at
// `target`, in the terms of the gravity the window has now: the frame's
// corner for north-west gravity, the client area's for static gravity,
// which Qt asks for once it has resized a window. Changed just before the
// request, the gravity could come too late: a window manager may take
// several requests of a window in together, ahead of its other news.
QPoint RequestedPosition(const std::vector<std::uint32_t>& hints, const DeviceFrame& frame,
                         QPoint target) {
    // Only static gravity places the client area. Every other gravity, unset included, places the
    // frame's corner. With target (100,50) and extents left 2, top 24, static gravity asks for
    // (102,74).
    const bool placedByClient =
        (hints[0] & kGravityFlag) != 0 && hints[kGravity] == XCB_GRAVITY_STATIC;
    return placedByClient ? target + QPoint(frame.extents.left(), frame.extents.top()) : target;
}

}  // namespace

void MoveDeviceFrame(const QWidget& window, const DeviceFrame& frame, QPoint target) {
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The hints are read at the time of the request, so the gravity Qt last wrote is used.
    const QPoint position = RequestedPosition(NormalHints(connection, id), frame, target);
    // A negative coordinate, for a frame left of or above the root origin, keeps its bits in the
    // cast, and the server reads it as signed.
    const std::array<std::uint32_t, 2> values = {static_cast<std::uint32_t>(position.x()),
                                                 static_cast<std::uint32_t>(position.y())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values.data());
    xcb_flush(connection);
}

void ResizeDeviceFrame(const QWidget& window, const DeviceFrame& frame, QPoint target, QSize size) {
    xcb_connection_t* const connection = X11Connection();
    // An empty size asks for nothing, and the hints are left as they are.
    if (connection == nullptr || size.isEmpty()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The window manager holds a window to the sizes its hints allow: the
    // new one, and only that, before it is asked for.
    std::vector<std::uint32_t> hints = NormalHints(connection, id);
    const auto width = static_cast<std::uint32_t>(size.width());
    const auto height = static_cast<std::uint32_t>(size.height());
    hints[0] |= kMinimumFlag | kMaximumFlag | kBaseFlag;
    // Minimum, maximum and base each take the width at `at` and the height at `at + 1`: 800×600
    // puts 800, 600 at 5–6, 7–8 and 15–16.
    for (const std::size_t at : {kMinimum, kMaximum, kBase}) {
        hints[at] = width;
        hints[at + 1] = height;
    }
    // Written first on the same connection, the hints reach the server ahead of the configure
    // request, so the window manager already allows the new size when asked for it.
    WriteNormalHints(connection, id, hints);
    // The gravity in these hints is the one just read; the resize never changes it.
    const QPoint position = RequestedPosition(hints, frame, target);
    const std::array<std::uint32_t, 4> values = {static_cast<std::uint32_t>(position.x()),
                                                 static_cast<std::uint32_t>(position.y()), width,
                                                 height};
    xcb_configure_window(connection, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(connection);
}

}  // namespace quorx::widgets
