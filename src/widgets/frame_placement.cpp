#include "widgets/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

FramePlacement::FramePlacement(QWidget* window, QPoint home)
    : QObject(window), window_(window), home_(home), asked_(home) {
    // Moved before the window exists, Qt places it by its frame.
    window->move(home);
    window->installEventFilter(this);
}

void FramePlacement::setFixedSize(const QSize& size) {
    const QSize old = window_->size();
    window_->setFixedSize(size);
    window_->setBaseSize(size);
    if (!IsCreated(*window_)) {
        // Not framed yet: the client area stands for the frame, and the
        // window manager will frame it where it is asked to.
        asked_ = fitted(home_, size);
        window_->move(asked_);
        return;
    }
    // Qt's resize has just had the window placed by its client area; asked
    // for its frame's place again, it is placed by its frame once more. The
    // widget's frame position, not the window's: until the window manager
    // answers the resize, the window's own one is not up to date.
    const QRect frame = window_->frameGeometry();
    const bool grew = size.width() > old.width() || size.height() > old.height();
    moveFrame(grew ? fitted(frame.topLeft(), frame.size()) : frame.topLeft());
}

bool FramePlacement::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) {
                awaitingFrame_ = true;
            }
            break;
        // A window manager frames the window before it is first painted; a
        // move or resize may come before or after. While it does so, the
        // window's position passes through values of the reparenting, so
        // the frame is fitted from where it was asked to go. Without a
        // window manager it is never framed, and the client area that
        // stood for the frame was right.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            if (awaitingFrame_ && window_->isVisible() && isFramed()) {
                awaitingFrame_ = false;
                const QPoint target = fitted(asked_, window_->frameGeometry().size());
                if (target != asked_) {
                    moveFrame(target);
                }
            }
            break;
        default:
            break;
    }
    return false;
}

QPoint FramePlacement::fitted(QPoint frame, const QSize& frameSize) const {
    const QScreen* screen = QGuiApplication::screenAt(home_);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return frame;
    }
    const QRect area = screen->availableGeometry();
    return {Fit(frame.x(), frameSize.width(), area.left(), area.width()),
            Fit(frame.y(), frameSize.height(), area.top(), area.height())};
}

bool FramePlacement::isFramed() const {
    return window_->frameGeometry() != window_->geometry();
}

void FramePlacement::moveFrame(QPoint frame) {
    // Not QWidget::move(), which would have the window placed by its client
    // area from then on.
    window_->windowHandle()->setFramePosition(frame);
}

}  // namespace quorx::widgets
