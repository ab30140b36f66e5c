#include "widgets/desktop/unwrapped_message_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace quorx::widgets {

void UnwrappedMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    unwrap();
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
        unwrap();
        return handled;
    }
    return QMessageBox::event(event);
}

void UnwrappedMessageBox::changeEvent(QEvent* event) {
    QMessageBox::changeEvent(event);
    if (isVisible() &&
        (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)) {
        unwrap();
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

void UnwrappedMessageBox::unwrap() {
    QLabel* const label = textLabel();
    if (label == nullptr || !label->wordWrap() || layout() == nullptr) {
        return;
    }
    label->setWordWrap(false);
    // What the layout would like: the box's own minimum lets the text
    // shrink into a narrower box, where it would wrap again.
    layout()->activate();
    const QSize unwrapped = layout()->totalSizeHint();
    const QScreen* const where = screen();
    if (where != nullptr && unwrapped.width() > where->availableGeometry().width()) {
        // Too wide for the screen: wrapped, it can at least be read.
        label->setWordWrap(true);
        return;
    }
    setFixedSize(std::max(unwrapped.width(), width()), unwrapped.height());
    // The change of wrap asked for a new layout, which would size the box
    // and wrap the text again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

}  // namespace quorx::widgets
