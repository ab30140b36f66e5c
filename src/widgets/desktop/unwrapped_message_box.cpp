#include "widgets/desktop/unwrapped_message_box.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "widgets/desktop/device_frame.h"
#include "widgets/desktop/frame_margins.h"

namespace quorx::widgets {

void UnwrappedMessageBox::fitForScreenOf(const QWidget* owner) {
    owner_ = owner;
}

QScreen* UnwrappedMessageBox::fitScreen() const {
    const QWidget* const owner = owner_.data();
    QScreen* const owners = owner != nullptr ? owner->screen() : nullptr;
    return owners != nullptr ? owners : screen();
}

void UnwrappedMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (!followsItsScreen_) {
        // A screen taken away moves the box, and its owner, to another one.
        followsItsScreen_ = true;
        const auto refit = [this] {
            watchScreenArea();
            fit();
        };
        connect(windowHandle(), &QWindow::screenChanged, this, refit);
        const QWidget* const owner = owner_.data();
        if (owner != nullptr && owner->window()->windowHandle() != nullptr) {
            connect(owner->window()->windowHandle(), &QWindow::screenChanged, this, refit);
        }
    }
    watchScreenArea();
    fit();
}

void UnwrappedMessageBox::watchScreenArea() {
    disconnect(screenArea_);
    if (const QScreen* where = fitScreen()) {
        screenArea_ = connect(where, &QScreen::availableGeometryChanged, this, [this] { fit(); });
    }
}

// QMessageBox sizes itself anew, and wraps its text again, whenever its
// layout asks for it: a box on the screen would flicker between the two
// sizes, and a window manager be asked to place it for each. Shown, it
// is laid out as any dialog is.
bool UnwrappedMessageBox::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        // Past QMessageBox's own handling on purpose: it would size the
        // box for the wrapped text again.
        const bool handled = QDialog::event(event);  // NOLINT(bugprone-parent-virtual-call)
        fit();
        return handled;
    }
    const bool handled = QMessageBox::event(event);
    // Framed, the box knows its own frame, which may be wider than the one
    // it was fitted for.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
        frameMargins() != fittedFor_) {
        fit();
    }
    return handled;
}

void UnwrappedMessageBox::changeEvent(QEvent* event) {
    QMessageBox::changeEvent(event);
    if (isVisible() &&
        (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)) {
        fit();
    }
}

QLabel* UnwrappedMessageBox::textLabel() const {
    const QString shown = text();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text() == shown) {
            return label;
        }
    }
    return nullptr;
}

QMargins UnwrappedMessageBox::frameMargins() const {
    if (const auto own = FrameMargins(*this)) {
        return *own;
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            if (const auto margins = FrameMargins(*window)) {
                return *margins;
            }
        }
    }
    return {};
}

int UnwrappedMessageBox::room(const QScreen& screen) const {
    const int logical = screen.availableGeometry().width() - fittedFor_.left() - fittedFor_.right();
    // In device pixels where the X server has them: a logical pixel more
    // than the screen holds is three device pixels at a factor of three.
    const auto area = DeviceAvailableArea(screen);
    if (!area) {
        return logical;
    }
    std::optional<DeviceFrame> frame = ReadDeviceFrame(*this);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (frame && !frame->extents.isNull()) {
            break;
        }
        if (window != this && window->isVisible()) {
            frame = ReadDeviceFrame(*window);
        }
    }
    const QMargins extents = frame ? frame->extents : QMargins();
    const qreal ratio = screen.devicePixelRatio();
    return static_cast<int>((area->width() - extents.left() - extents.right()) / ratio);
}

void UnwrappedMessageBox::fit() {
    QLabel* const label = textLabel();
    const QScreen* const where = fitScreen();
    if (label == nullptr || layout() == nullptr || where == nullptr) {
        return;
    }
    fittedFor_ = frameMargins();
    const int room = this->room(*where);
    label->setWordWrap(false);
    // What the layout would like, not its minimum: in a box as narrow as
    // that the text would wrap again.
    layout()->activate();
    const QSize unwrapped = layout()->totalSizeHint();
    if (unwrapped.width() <= room) {
        // Not from the box's size of the moment, which a late window
        // manager may still report from before.
        setFixedSize(unwrapped);
    } else {
        // Too wide for the screen: wrapped at word boundaries, each line
        // whole, in a box as high as the lines need.
        label->setWordWrap(true);
        layout()->activate();
        const int width = std::max(room, layout()->totalMinimumSize().width());
        setFixedSize(width, layout()->totalHeightForWidth(width));
    }
    // The change of wrap asked for a new layout, which would size the box
    // and wrap the text again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

}  // namespace quorx::widgets
