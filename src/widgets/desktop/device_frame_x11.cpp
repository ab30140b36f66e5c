#include <xcb/xcb.h>

#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/x11_connection.h"

namespace quorx::widgets {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return {reply, &std::free};
}

// A CARDINAL[] property, empty where the window has none.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     std::string_view name) {
    const xcb_atom_t atom = InternAtom(connection, name, /*existingOnly=*/true);
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1024),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::optional<QRect> Geometry(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return QRect(reply->x, reply->y, reply->width, reply->height);
}

}  // namespace

std::optional<DeviceFrame> ReadDeviceFrame(const QWidget& window) {
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr || window.windowHandle() == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto size = Geometry(connection, id);
    const auto origin = Own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, Root(connection), 0, 0), nullptr));
    if (!size || !origin) {
        return std::nullopt;
    }
    DeviceFrame frame{QRect(origin->dst_x, origin->dst_y, size->width(), size->height()), {}};
    // Left, right, top, bottom; none without a window manager.
    const std::vector<std::uint32_t> extents = Cardinals(connection, id, "_NET_FRAME_EXTENTS");
    if (extents.size() == 4) {
        frame.extents = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                                 static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    return frame;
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
    const QRect logical = screen.geometry();
    const QSize size = (QSizeF(logical.size()) * screen.devicePixelRatio()).toSize();
    QRect area =
        QRect(logical.topLeft(), size).intersected(QRect(QPoint(0, 0), rootGeometry->size()));
    // x, y, width, height for each desktop; the current one counts.
    const std::vector<std::uint32_t> work = Cardinals(connection, root, "_NET_WORKAREA");
    const std::vector<std::uint32_t> current = Cardinals(connection, root, "_NET_CURRENT_DESKTOP");
    const std::size_t desktop = current.empty() ? 0 : current[0];
    if (work.size() >= 4 * (desktop + 1)) {
        const std::uint32_t* w = &work[4 * desktop];
        area = area.intersected(QRect(static_cast<int>(w[0]), static_cast<int>(w[1]),
                                      static_cast<int>(w[2]), static_cast<int>(w[3])));
    }
    return area;
}

void MoveDeviceFrame(const QWidget& window, QPoint frame) {
    xcb_connection_t* const connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const std::array<std::uint32_t, 2> position = {static_cast<std::uint32_t>(frame.x()),
                                                   static_cast<std::uint32_t>(frame.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position.data());
    xcb_flush(connection);
}

}  // namespace quorx::widgets
