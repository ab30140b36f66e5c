// The build without X11: the display server cannot be asked for device
// pixels or caught up with, so every answer is none, as on any other
// platform the program runs on; the window then keeps to Qt's logical
// pixels, and input queued during a run is not told apart.
#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/display_server_sync.h"

namespace quorx::widgets {

std::optional<std::uint32_t> CatchUpWithDisplayServer(QWidget* /*window*/) {
    return std::nullopt;
}

std::optional<DeviceFrame> ReadDeviceFrame(const QWidget& /*window*/) {
    return std::nullopt;
}

std::optional<QRect> DeviceAvailableArea(const QScreen& /*screen*/) {
    return std::nullopt;
}

void MoveDeviceFrame(const QWidget& /*window*/, QPoint /*frame*/) {}

}  // namespace quorx::widgets
