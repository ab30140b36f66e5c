#include "widgets/desktop/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/frame_margins.h"

namespace quorx::widgets {

namespace {

// Where a span of `length` starting at `start` goes to lie within the span
// of `areaLength` from `areaStart`: the nearest start that does, or the
// area's own start for a span longer than the area.
int Fit(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength) {
        return areaStart;
    }
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

bool IsCreated(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->handle() != nullptr;
}

}  // namespace

QPoint FittedOnto(const QRect& frame, const QRect& area) {
    return {Fit(frame.x(), frame.width(), area.x(), area.width()),
            Fit(frame.y(), frame.height(), area.y(), area.height())};
}

FramePlacement::FramePlacement(QWidget* window, QPoint home)
    : QObject(window), window_(window), home_(home), asked_(home) {
    // Moved before the window exists, Qt places it by its frame.
    window->move(home);
    window->installEventFilter(this);
}

void FramePlacement::setFixedSize(const QSize& size) {
    const QSize old = window_->size();
    const bool grew = size.width() > old.width() || size.height() > old.height();
    const bool created = IsCreated(*window_);
    // Where the frame is, read before the resize asks the window manager
    // for anything.
    std::optional<DeviceFrame> device;
    QPoint place = asked_;
    if (created) {
        noteMargins();
        place = frame().topLeft();
        device = ReadDeviceFrame(*window_);
    }
    window_->setFixedSize(size);
    window_->setBaseSize(size);
    if (!created) {
        // Not framed yet: the client area stands for the frame, and the
        // window manager will frame it where it is asked to.
        if (const QScreen* screen = homeScreen()) {
            asked_ = FittedOnto(QRect(home_, size), screen->availableGeometry());
        }
        window_->move(asked_);
        return;
    }
    // Qt's resize has just had the window placed by its client area; asked
    // for its frame's place again, it is placed by its frame once more.
    moveFrame(place);
    if (device) {
        // In device pixels the frame goes exactly where it belongs, which
        // also takes back the rounding of Qt's logical place.
        device->client.setSize((QSizeF(size) * window_->devicePixelRatio()).toSize());
        const QScreen* screen = homeScreen();
        const auto area = screen != nullptr ? DeviceAvailableArea(*screen) : std::nullopt;
        const QRect frame = device->frame();
        MoveDeviceFrame(*window_, grew && area ? FittedOnto(frame, *area) : frame.topLeft());
    } else if (grew) {
        keepOnScreen(size, place);
    }
}

bool FramePlacement::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) {
                awaitingFrame_ = true;
            }
            break;
        // A window manager frames the window before it is first painted; a
        // move or resize may come before or after. While it does so, Qt's
        // idea of the window's position passes through values of the
        // reparenting, so the frame is reckoned from where it was asked to
        // go. Without a window manager it is never framed, and the client
        // area that stood for the frame was right.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            noteMargins();
            if (awaitingFrame_ && window_->isVisible() && isFramed()) {
                awaitingFrame_ = false;
                keepOnScreen(window_->size(), asked_);
            }
            break;
        default:
            break;
    }
    return false;
}

const QScreen* FramePlacement::homeScreen() const {
    if (const QScreen* screen = QGuiApplication::screenAt(home_)) {
        return screen;
    }
    return QGuiApplication::primaryScreen();
}

void FramePlacement::keepOnScreen(const QSize& size, QPoint logicalFrame) {
    const QScreen* screen = homeScreen();
    if (screen == nullptr) {
        return;
    }
    // In device pixels where the X server has them: Qt's logical ones round
    // the frame and the screen each by up to half a pixel.
    const auto device = ReadDeviceFrame(*window_);
    const auto area = DeviceAvailableArea(*screen);
    if (device && area) {
        const QPoint target = FittedOnto(device->frame(), *area);
        if (target != device->frame().topLeft()) {
            MoveDeviceFrame(*window_, target);
        }
        return;
    }
    const QSize frame = QRect(logicalFrame, size).marginsAdded(margins_).size();
    const QPoint target = FittedOnto(QRect(logicalFrame, frame), screen->availableGeometry());
    if (target != logicalFrame) {
        moveFrame(target);
    }
}

void FramePlacement::noteMargins() {
    if (const auto margins = FrameMargins(*window_)) {
        margins_ = *margins;
    }
}

QRect FramePlacement::frame() const {
    return window_->geometry().marginsAdded(margins_);
}

bool FramePlacement::isFramed() const {
    return !margins_.isNull();
}

void FramePlacement::moveFrame(QPoint frame) {
    // Not QWidget::move(), which would have the window placed by its client
    // area from then on.
    window_->windowHandle()->setFramePosition(frame);
}

}  // namespace quorx::widgets
