#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include "widgets/controls/after_focus_event.h"
#include "widgets/controls/string_grid.h"

// The keyboard and the wheel on the grid: the navigation keys and the
// notches of the focused grid move the current cell, and taking or losing
// the focus repaints it and tells screen readers where the user is.
namespace quorx::widgets {

std::optional<StringGrid::Cell> StringGrid::keyTarget(const QKeyEvent& event) const {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    const Cell last{columnCount_ - 1, rowCount_ - 1};
    switch (event.key()) {
        case Qt::Key_Left:
            return Cell{current_.column - 1, current_.row};
        case Qt::Key_Right:
            return Cell{current_.column + 1, current_.row};
        case Qt::Key_Up:
            return Cell{current_.column, current_.row - 1};
        case Qt::Key_Down:
            return Cell{current_.column, current_.row + 1};
        case Qt::Key_Home:
            return control ? Cell{0, 0} : Cell{0, current_.row};
        case Qt::Key_End:
            return control ? last : Cell{last.column, current_.row};
        case Qt::Key_PageUp:
            return Cell{current_.column, current_.row - fullyVisibleRows()};
        case Qt::Key_PageDown:
            return Cell{current_.column, current_.row + fullyVisibleRows()};
        default:
            return std::nullopt;
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const auto target =
        event->modifiers().testFlag(Qt::AltModifier) ? std::nullopt : keyTarget(*event);
    if (!target) {
        event->ignore();
        return;
    }
    event->accept();
    if (moveCurrent(*target)) {
        reportChoice();
    }
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    // A notch away from the user goes up a row, toward the user down a row.
    wheelNotches_.add(event->angleDelta().y(), [&](int direction) {
        if (moveCurrent({current_.column, current_.row + direction})) {
            reportChoice();
        }
    });
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    focusEntry_ = true;
    updateCell(current_);
    QWidget::focusInEvent(event);
    // A left press that gives the focus announces its cell at the release.
    if (event->reason() != Qt::MouseFocusReason ||
        !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        AfterQtsFocusEvent(this, [](StringGrid* grid) { grid->announceCurrentCell(); });
    }
}

// A press can only end in a click while its release can still come here:
// losing the focus, being hidden or disabled, losing the mouse grab or
// being blocked by a modal window each end the gesture on the spot, so that
// no autoscroll keeps running toward a pointer position long gone.
void StringGrid::focusOutEvent(QFocusEvent* event) {
    focusEntry_ = false;
    wheelNotches_.reset();
    abandonLeftButton();
    updateCell(current_);
    QWidget::focusOutEvent(event);
}

}  // namespace quorx::widgets
