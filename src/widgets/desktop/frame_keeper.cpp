#include "widgets/desktop/frame_keeper.h"

#include <QEvent>
#include <QMargins>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/frame_margins.h"
#include "widgets/desktop/frame_news.h"

namespace quorx::widgets {

// The frame in the keeper's pixels: the X server's device pixels where
// there is one, else Qt's logical ones.
struct FrameKeeper::Reading {
    DeviceFrame frame;
    bool device;
};

namespace {

bool IsCreated(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->handle() != nullptr;
}

QRect AvailableArea(const QScreen& screen, bool device) {
    if (device) {
        if (const auto area = DeviceAvailableArea(screen)) {
            return *area;
        }
    }
    return screen.availableGeometry();
}

}  // namespace

std::optional<FrameKeeper::Reading> FrameKeeper::read(const QWidget& window) {
    if (!IsCreated(window)) {
        return std::nullopt;
    }
    if (const auto device = ReadDeviceFrame(window)) {
        return Reading{*device, true};
    }
    // Qt knows the frame once the window manager has framed the window,
    // which it does before the window is first exposed.
    const bool exposed = window.windowHandle()->isExposed();
    return Reading{{window.geometry(), FrameMargins(window).value_or(QMargins()), exposed}, false};
}

FrameKeeper::FrameKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    new FrameNews(window, [this] { scheduleCheck(); });
}

void FrameKeeper::keep(const QScreen* screen, QSize clientSize, Rule rule) {
    start(screen, clientSize, std::move(rule));
    // At once where the frame is known and no resize is on its way.
    check();
}

bool FrameKeeper::keepResized(const QScreen* screen, QSize clientSize, Rule rule) {
    const auto reading = read(*window_);
    if (!reading || !reading->device) {
        return false;
    }
    start(screen, clientSize, std::move(rule));
    const auto place = reading->frame.known ? target(*reading) : std::nullopt;
    ResizeDeviceFrame(*window_, reading->frame, place.value_or(reading->frame.frame().topLeft()),
                      clientSizeIn(*reading));
    if (place) {
        lastAsk_ = Ask{*place, reading->frame.frame()};
    }
    scheduleCheck();
    return true;
}

void FrameKeeper::start(const QScreen* screen, QSize clientSize, Rule rule) {
    screen_ = screen;
    rule_ = std::move(rule);
    resize(clientSize);
}

void FrameKeeper::resize(QSize clientSize) {
    if (!rule_) {
        return;
    }
    clientSize_ = clientSize;
    lastAsk_.reset();
    const auto reading = read(*window_);
    sizeBefore_ = reading ? std::optional<QSize>(reading->frame.client.size()) : std::nullopt;
    scheduleCheck();
}

bool FrameKeeper::keeping() {
    check();
    return static_cast<bool>(rule_);
}

std::optional<QPoint> FrameKeeper::framePosition() const {
    const auto reading = read(*window_);
    if (!reading) {
        return std::nullopt;
    }
    return reading->frame.frame().topLeft();
}

QPoint FrameKeeper::fromLogical(QPoint logical, const QScreen& screen) const {
    return DevicePoint(screen, logical).value_or(logical);
}

bool FrameKeeper::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        // Where Qt's events are the only news (off X11), and besides.
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            if (rule_) {
                scheduleCheck();
            }
            break;
        default:
            break;
    }
    return false;
}

// After the news, once: a report often comes with others, and what Qt
// makes of it is in place by then.
void FrameKeeper::scheduleCheck() {
    if (checkScheduled_ || !rule_) {
        return;
    }
    checkScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkScheduled_ = false;
            check();
        },
        Qt::QueuedConnection);
}

QSize FrameKeeper::clientSizeIn(const Reading& reading) const {
    return reading.device ? (QSizeF(clientSize_) * window_->devicePixelRatioF()).toSize()
                          : clientSize_;
}

std::optional<QPoint> FrameKeeper::target(const Reading& reading) const {
    const QScreen* screen = screen_ != nullptr ? screen_.data() : window_->screen();
    if (!rule_ || screen == nullptr) {
        return std::nullopt;
    }
    const QRect placed(reading.frame.frame().topLeft(),
                       clientSizeIn(reading).grownBy(reading.frame.extents));
    return rule_(placed, AvailableArea(*screen, reading.device));
}

void FrameKeeper::ask(const Reading& reading, QPoint target) {
    lastAsk_ = Ask{target, reading.frame.frame()};
    if (reading.device) {
        MoveDeviceFrame(*window_, reading.frame, target);
    } else {
        window_->windowHandle()->setFramePosition(target);
    }
}

void FrameKeeper::check() {
    const auto reading = read(*window_);
    if (!rule_ || !reading || !reading->frame.known) {
        return;
    }
    const DeviceFrame& seen = reading->frame;
    const QSize client = clientSizeIn(*reading);
    if (sizeBefore_ && (seen.client.size() != *sizeBefore_ || seen.client.size() == client)) {
        sizeBefore_.reset();
    }
    const bool resized = !sizeBefore_ || client == *sizeBefore_;
    const auto place = target(*reading);
    if (!place) {
        return;
    }
    const bool there = seen.frame().topLeft() == *place;
    if (resized && there) {
        rule_ = nullptr;
        if (settled_) {
            settled_();
        }
        return;
    }
    // While a resize is on its way, the window manager's report of it
    // tells where the frame stands: a resize may move it, and asked for a
    // place before, the window manager could take the place in the terms
    // of the gravity the resize left.
    if (resized && !there && Ask{*place, seen.frame()} != lastAsk_) {
        ask(*reading, *place);
    }
}

}  // namespace quorx::widgets
