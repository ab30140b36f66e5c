#include "widgets/desktop/centred_on_screen.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "widgets/desktop/frame_keeper.h"
#include "widgets/desktop/frame_margins.h"
#include "widgets/desktop/frame_placement.h"

namespace quorx::widgets {

namespace {

// The frame's top-left corner in the middle of the area, or at the area's
// start where the frame is larger.
QPoint Centred(const QRect& frame, const QRect& area) {
    const QPoint middle(area.x() + (area.width() - frame.width()) / 2,
                        area.y() + (area.height() - frame.height()) / 2);
    return FittedOnto(QRect(middle, frame.size()), area);
}

class ScreenCentring : public QObject {
public:
    ScreenCentring(QWidget* window, const QWidget* owner)
        : QObject(window), window_(window), owner_(owner), keeper_(new FrameKeeper(window)) {
        if (owner != nullptr && owner->screen() != nullptr) {
            window->setScreen(owner->screen());
        }
        follow(window->screen());
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (!event->spontaneous()) {
                    // A screen taken away moves the window to another one.
                    // Placed on its way by a window manager, it may stand
                    // on another monitor for a moment, which is not the
                    // one to centre it on: the owner's is, while it has one.
                    if (!followsItsWindow_) {
                        followsItsWindow_ = true;
                        connect(window_->windowHandle(), &QWindow::screenChanged, this,
                                [this](QScreen* screen) {
                                    const QWidget* const owner = owner_.data();
                                    follow(owner != nullptr && owner->screen() != nullptr
                                               ? owner->screen()
                                               : screen);
                                    centre();
                                });
                    }
                    centre();
                }
                break;
            // A window that changes its size while it is being shown, as
            // a message box does, is centred anew for it.
            case QEvent::Resize:
                if (window_->isVisible()) {
                    centre();
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    // Shown by the platform: mapped, for the window manager to frame. Its
    // exposure comes later, with the window manager's time.
    bool isMapped() const {
        const QWindow* handle = window_->windowHandle();
        return handle != nullptr && handle->isVisible();
    }

    // The frame's width on each side: the window's own once it has one,
    // else the owner's.
    QMargins frameMargins() const {
        if (const auto own = FrameMargins(*window_)) {
            return *own;
        }
        const QWidget* const owner = owner_.data();
        return owner != nullptr ? FrameMargins(*owner).value_or(QMargins()) : QMargins();
    }

    void follow(QScreen* screen) {
        disconnect(areaChanged_);
        disconnect(geometryChanged_);
        screen_ = screen;
        if (screen != nullptr) {
            areaChanged_ =
                connect(screen, &QScreen::availableGeometryChanged, this, [this] { centre(); });
            geometryChanged_ =
                connect(screen, &QScreen::geometryChanged, this, [this] { centre(); });
        }
    }

    // The size the window holds to where it has a fixed one: a late window
    // manager may report sizes it has been asked to leave behind.
    QSize size() const {
        const QSize fixed = window_->minimumSize();
        return fixed == window_->maximumSize() ? fixed : window_->size();
    }

    // A fixed size is also the base of the size hints: at a fractional
    // factor Qt asks for resize increments of the factor rounded and gives
    // no base, and a window manager then takes the size down to a whole
    // number of increments, a pixel or two below the one fixed, at which
    // the frame would never come to stand where it belongs.
    void holdFixedSize() {
        const QSize fixed = window_->minimumSize();
        if (fixed == window_->maximumSize() && window_->baseSize() != fixed) {
            window_->setBaseSize(fixed);
        }
    }

    void centre() {
        if (screen_ == nullptr) {
            return;
        }
        holdFixedSize();
        if (!isMapped()) {
            // Before the window manager frames it, Qt places it by the
            // frame expected, in logical pixels. Not after: a move of Qt's,
            // a pixel off at a fractional place, could reach the window
            // manager after the keeper has seen the frame where it belongs.
            const QRect frame = QRect(QPoint(), size()).marginsAdded(frameMargins());
            const QPoint place = Centred(frame, screen_->availableGeometry());
            if (QWindow* handle = window_->windowHandle()) {
                handle->setFramePosition(place);
            } else {
                window_->move(place);
            }
        }
        keeper_->keep(screen_, size(), Centred);
    }

    QWidget* window_;
    QPointer<const QWidget> owner_;
    QPointer<QScreen> screen_;
    QMetaObject::Connection areaChanged_;
    QMetaObject::Connection geometryChanged_;
    bool followsItsWindow_ = false;
    FrameKeeper* keeper_;
};

}  // namespace

void KeepCentredOnScreen(QWidget* window, const QWidget* owner) {
    new ScreenCentring(window, owner);
}

}  // namespace quorx::widgets
