#include "widgets/desktop/centred_on_screen.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "widgets/desktop/frame_margins.h"

namespace quorx::widgets {

namespace {

// A window manager that will not place the window where asked is not
// argued with for long.
constexpr int kMaxCorrections = 3;

class ScreenCentring : public QObject {
public:
    ScreenCentring(QWidget* window, const QWidget* frameModel)
        : QObject(window), window_(window), frameModel_(frameModel) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (!event->spontaneous()) {
                    corrections_ = 0;
                    place();
                }
                break;
            // The window manager frames the window before it is first
            // painted; a move or resize may also come before or after.
            // A window that changes its size while it is being shown, as a
            // message box does, is placed anew for it before it reaches
            // the screen; once there, the sizes Qt reports while a window
            // manager takes the window in are no guide.
            case QEvent::Resize:
                if (window_->isVisible() && !isExposed() && !isFramed()) {
                    // Of the same size, the new place brings no resize.
                    place();
                    break;
                }
                [[fallthrough]];
            case QEvent::Paint:
            case QEvent::Move:
                if (window_->isVisible() && corrections_ < kMaxCorrections && isOffCentre()) {
                    ++corrections_;
                    centre();
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool isFramed() const { return FrameMargins(*window_).has_value(); }

    bool isExposed() const {
        const QWindow* handle = window_->windowHandle();
        return handle != nullptr && handle->isExposed();
    }

    // The frame's width on each side: the window's own once it has one,
    // else the model's.
    QMargins frameMargins() const {
        if (const auto own = FrameMargins(*window_)) {
            return *own;
        }
        const QWidget* const model = frameModel_.data();
        return model != nullptr ? FrameMargins(*model).value_or(QMargins()) : QMargins();
    }

    // Where the frame belongs.
    QRect target() const {
        QRect frame = window_->rect().marginsAdded(frameMargins());
        if (const QScreen* screen = window_->screen()) {
            frame.moveCenter(screen->availableGeometry().center());
        }
        return frame;
    }

    bool isOffCentre() const {
        return isFramed() && window_->frameGeometry().topLeft() != target().topLeft();
    }

    // Before the window is framed, its position is read as that of its
    // client area: it is placed so that the expected frame falls centred.
    void place() {
        const QRect client = target().marginsRemoved(frameMargins());
        window_->setGeometry(client);
    }

    // Once framed, a top-level's position is that of its frame.
    void centre() { window_->move(target().topLeft()); }

    QWidget* window_;
    QPointer<const QWidget> frameModel_;
    int corrections_ = 0;
};

}  // namespace

void KeepCentredOnScreen(QWidget* window, const QWidget* frameModel) {
    new ScreenCentring(window, frameModel);
}

}  // namespace quorx::widgets
