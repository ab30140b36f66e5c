#include "widgets/desktop/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/frame_keeper.h"

namespace quorx::widgets {

namespace {

// Where a span from `first` to `last` goes to lie within the span from
// `areaFirst` to `areaLast` (each inclusive, the area not empty): the
// nearest start that does, or the area's own start for a span longer than
// the area. Reckoned wide, since a screen may report any coordinates.
int Fit(int first, int last, int areaFirst, int areaLast) {
    const std::int64_t length = std::max<std::int64_t>(0, std::int64_t{last} - first + 1);
    const std::int64_t areaLength = std::int64_t{areaLast} - areaFirst + 1;
    if (length > areaLength) {
        return areaFirst;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(first, areaFirst, std::int64_t{areaLast} + 1 - length));
}

bool IsCreated(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->handle() != nullptr;
}

// The frame fitted onto the area from `anchor`, the place it stands at.
FrameKeeper::Rule FitFrom(QPoint anchor) {
    return [anchor](const QRect& frame, const QRect& area) {
        return FittedOnto(QRect(anchor, frame.size()), area);
    };
}

FrameKeeper::Rule StayAt(QPoint anchor) {
    return [anchor](const QRect& /*frame*/, const QRect& /*area*/) { return anchor; };
}

}  // namespace

QPoint FittedOnto(const QRect& frame, const QRect& area) {
    // A screen with no area to fit onto leaves the frame where it is.
    if (area.isEmpty()) {
        return frame.topLeft();
    }
    return {Fit(frame.left(), frame.right(), area.left(), area.right()),
            Fit(frame.top(), frame.bottom(), area.top(), area.bottom())};
}

FramePlacement::FramePlacement(QWidget* window, QPoint home)
    : QObject(window), window_(window), home_(home), keeper_(new FrameKeeper(window)) {
    // Moved before the window exists, Qt places it by its frame.
    window->move(home);
    window->installEventFilter(this);
    // Placed by its frame, also by a script, once a placement is done.
    keeper_->onSettled([this, window] {
        PlaceByFrame(*window);
        if (newScreenDeferred_) {
            newScreenDeferred_ = false;
            if (window->screen() != keptOn_) {
                scheduleNewScreen();
            }
        }
    });
    KeepPlacedByFrame(window, [this] { return !keeper_->lastKept(); });
}

void FramePlacement::setFixedSize(const QSize& size) {
    const bool grew = size.width() > size_.width() || size.height() > size_.height();
    size_ = size;
    if (!IsCreated(*window_)) {
        applySize();
        // Not framed yet: the client area stands for the frame, and the
        // window manager will frame it where it is asked to.
        if (const QScreen* screen = homeScreen()) {
            window_->move(FittedOnto(QRect(home_, size), screen->availableGeometry()));
        }
        return;
    }
    // While it is still being placed, it is placed as it was going to be,
    // at the new size; else from where the frame stands now.
    if (keeper_->keeping()) {
        keepResized(keptOn_, rule_);
        return;
    }
    if (const std::optional<QPoint> anchor = keeper_->framePosition()) {
        keepResized(window_->screen(), grew ? FitFrom(*anchor) : StayAt(*anchor));
    }
}

// At a factor of one Qt's logical pixels are the device pixels: Qt resizes
// the window and has it painted at its new size within the same handler,
// as the place it asks for along with the size is the one the window has.
// At any other factor that place can be a pixel off, and so it can be on a
// new screen, until Qt has caught up with it (`qtKnowsThePlace`): the
// window is resized in device pixels instead, and painted at its new size
// once the X server has told Qt of it.
void FramePlacement::keepResized(const QScreen* screen, const FrameKeeper::Rule& rule,
                                 bool qtKnowsThePlace) {
    keptOn_ = screen;
    rule_ = rule;
    const bool byQt = qtKnowsThePlace && window_->devicePixelRatioF() == 1.0;
    if (byQt || !keeper_->keepResized(screen, size_, rule)) {
        applySize();
        keeper_->keep(screen, size_, rule);
    }
}

void FramePlacement::applySize() {
    window_->setFixedSize(size_);
    // Of the same bounds as before, the size is left as it is: on another
    // screen it may not be.
    window_->resize(size_);
    window_->setBaseSize(size_);
}

bool FramePlacement::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous() && !shown_) {
                shown_ = true;
                // Qt leaves out of the hints the base size it was given
                // before it created the window.
                window_->windowHandle()->setBaseSize(size_);
                connect(window_->windowHandle(), &QWindow::screenChanged, this,
                        [this] { scheduleNewScreen(); });
                if (const QScreen* screen = homeScreen()) {
                    keptOn_ = screen;
                    rule_ = FitFrom(keeper_->fromLogical(home_, *screen));
                    keeper_->keep(screen, size_, rule_);
                }
            }
            break;
        case QEvent::Resize:
            if (!shown_) {
                break;
            }
            if (window_->size() == size_) {
                // Resized in device pixels, the window now holds to the
                // size in Qt's terms too; the sizes being equal, Qt asks
                // the window manager for nothing.
                if (window_->minimumSize() != size_ || window_->maximumSize() != size_) {
                    applySize();
                }
            } else if (!keeper_->keeping()) {
                // On a screen of another factor Qt keeps the window's
                // device size and resizes it in logical pixels.
                scheduleNewScreen();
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

// Once for the screen change and the resize Qt makes of it.
void FramePlacement::scheduleNewScreen() {
    if (newScreenScheduled_) {
        return;
    }
    newScreenScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            newScreenScheduled_ = false;
            takeNewScreen();
        },
        Qt::QueuedConnection);
}

void FramePlacement::takeNewScreen() {
    // On its way to where it belongs a window may stand on another screen
    // for a moment, as where a window manager framed it first: the screen
    // it comes to stand on counts.
    if (keeper_->keeping()) {
        newScreenDeferred_ = true;
        return;
    }
    // Qt hears of a window's screen from the window manager's news, which
    // may come from before requests already carried out: fitted onto the
    // screen of such news, a window could be sent back to it, and again
    // whenever older news comes. Qt tells of the screen anew once it has
    // caught up.
    if (const auto frame = ReadDeviceFrame(*window_)) {
        const QScreen* const holding = DeviceScreenOf(*frame);
        if (holding != nullptr && holding != window_->screen()) {
            return;
        }
    }
    if (const std::optional<QPoint> anchor = keeper_->framePosition()) {
        keepResized(window_->screen(), FitFrom(*anchor), /*qtKnowsThePlace=*/false);
    }
}

}  // namespace quorx::widgets
