#include "widgets/centred_on_screen.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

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
                    centre();
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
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
    bool isFramed() const { return window_->frameGeometry() != window_->geometry(); }

    // The frame's size: its own once it has one, else estimated from the model's.
    QSize frameSize() const {
        const QWidget* const model = frameModel_.data();
        if (isFramed() || model == nullptr) {
            return window_->frameGeometry().size();
        }
        const QSize modelFrame = model->frameGeometry().size() - model->size();
        return window_->size() + modelFrame;
    }

    QRect target() const {
        const QScreen* screen = window_->screen();
        QRect frame(QPoint(), frameSize());
        if (screen != nullptr) {
            frame.moveCenter(screen->availableGeometry().center());
        }
        return frame;
    }

    bool isOffCentre() const {
        return isFramed() && window_->frameGeometry().topLeft() != target().topLeft();
    }

    // A top-level's position is that of its frame.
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
