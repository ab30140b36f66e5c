// The build without X11: the display server cannot be asked for device
// pixels or caught up with, so every answer is none, as on any other
// platform the program runs on; the window then keeps to Qt's logical
// pixels and Qt's own events, and input queued during a run is not told
// apart.
#include <QWidget>
#include <utility>

#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/display_scale_facts.h"
#include "widgets/desktop/display_server_sync.h"
#include "widgets/desktop/exposure_watch.h"
#include "widgets/desktop/frame_news.h"

namespace quorx::widgets {

std::optional<std::uint32_t> CatchUpWithDisplayServer(QWidget* /*window*/) {
    return std::nullopt;
}

std::optional<DeviceFrame> ReadDeviceFrame(const QWidget& /*window*/) {
    return std::nullopt;
}

const QScreen* DeviceScreenOf(const DeviceFrame& /*frame*/) {
    return nullptr;
}

std::optional<QRect> DeviceAvailableArea(const QScreen& /*screen*/) {
    return std::nullopt;
}

std::optional<QPoint> DevicePoint(const QScreen& /*screen*/, QPoint /*logical*/) {
    return std::nullopt;
}

void PlaceByFrame(const QWidget& /*window*/) {}

void KeepPlacedByFrame(QWidget* /*window*/, std::function<bool()> /*settled*/) {}

void MoveDeviceFrame(const QWidget& /*window*/, const DeviceFrame& /*frame*/, QPoint /*target*/) {}

void ResizeDeviceFrame(const QWidget& /*window*/, const DeviceFrame& /*frame*/, QPoint /*target*/,
                       QSize /*size*/) {}

FrameNews::FrameNews(QWidget* window, std::function<void()> onNews)
    : QObject(window), window_(window), onNews_(std::move(onNews)) {}

FrameNews::~FrameNews() = default;

bool FrameNews::nativeEventFilter(const QByteArray& /*eventType*/, void* /*message*/,
                                  qintptr* /*result*/) {
    return false;
}

ExposureWatch::ExposureWatch(const QWidget& /*window*/) {}

ExposureWatch::~ExposureWatch() = default;

bool ExposureWatch::exposed(const QWidget& /*part*/) {
    return false;
}

DisplayScaleFacts ReadDisplayScaleFacts() {
    return {};
}

}  // namespace quorx::widgets
