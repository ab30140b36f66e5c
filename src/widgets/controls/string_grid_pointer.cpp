#include <QGuiApplication>
#include <QMouseEvent>

#include "widgets/controls/string_grid.h"

// The left button's gestures on the grid: a press chooses the cell under
// the pointer, a held button drags the current cell along (stepping on
// toward a pointer outside the grid), the release reports the choice. A
// display-only grid refuses the press with the "not allowed" cursor. A
// gesture whose release can no longer come here ends on the spot.
namespace quorx::widgets {

namespace {

// Direction (-1, 0, +1) from the range [low, high] toward `value`.
int StepToward(int value, int low, int high) {
    if (value < low) {
        return -1;
    }
    if (value > high) {
        return 1;
    }
    return 0;
}

}  // namespace

void StringGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (displayOnly_) {
        beginRefusedDrag();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The frame is no cell: a press there only focuses, so its release
    // cannot run the click on a cell the user never pointed at.
    const auto pressed = cellAt(event->position().toPoint());
    if (!pressed) {
        announceCurrentCell();
        return;
    }
    leftButtonMode_ = LeftButtonMode::Selecting;
    lastPointer_ = event->position().toPoint();
    // Announced at the release, once the click has done what it does.
    moveCurrent(*pressed);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere.
        abandonLeftButton();
        return;
    }
    if (leftButtonMode_ != LeftButtonMode::Selecting) {
        return;
    }
    lastPointer_ = event->position().toPoint();
    if (clientRect().contains(lastPointer_)) {
        autoScrollTimer_.stop();
        if (const auto hovered = cellAt(lastPointer_)) {
            moveCurrent(*hovered);
        }
    } else if (!autoScrollTimer_.isActive()) {
        autoScrollTimer_.start();
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const LeftButtonMode mode = leftButtonMode_;
    leftButtonMode_ = LeftButtonMode::Idle;
    autoScrollTimer_.stop();
    if (mode == LeftButtonMode::Refusing) {
        endRefusedDrag();
        return;
    }
    if (mode != LeftButtonMode::Selecting) {
        return;
    }
    if (const auto released = cellAt(event->position().toPoint())) {
        moveCurrent(*released);
    }
    reportChoice();
}

// The first press and release of a double click already made the click;
// the second press only keeps the focus here.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && displayOnly_) {
        beginRefusedDrag();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        autoScrollTimer_.stop();
        leftButtonMode_ = LeftButtonMode::Idle;
    }
}

void StringGrid::stepTowardPointer() {
    // A release that went elsewhere (to a window that blocked the event
    // loop, say) leaves the button up without telling the grid.
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        abandonLeftButton();
        return;
    }
    const QRect client = clientRect();
    const Cell step{StepToward(lastPointer_.x(), client.left(), client.right()),
                    StepToward(lastPointer_.y(), client.top(), client.bottom())};
    moveCurrent({current_.column + step.column, current_.row + step.row});
}

void StringGrid::abandonLeftButton() {
    autoScrollTimer_.stop();
    if (leftButtonMode_ == LeftButtonMode::Refusing) {
        endRefusedDrag();
    }
    if (leftButtonMode_ == LeftButtonMode::Selecting) {
        // The cell the held button reached, which no click will announce.
        announceCurrentCell();
    }
    leftButtonMode_ = LeftButtonMode::Idle;
}

void StringGrid::beginRefusedDrag() {
    if (leftButtonMode_ == LeftButtonMode::Refusing) {
        return;
    }
    leftButtonMode_ = LeftButtonMode::Refusing;
    hadOwnCursor_ = testAttribute(Qt::WA_SetCursor);
    cursorBeforeRefusal_ = cursor();
    setCursor(Qt::ForbiddenCursor);
}

void StringGrid::endRefusedDrag() {
    if (hadOwnCursor_) {
        setCursor(cursorBeforeRefusal_);
    } else {
        unsetCursor();
    }
}

void StringGrid::hideEvent(QHideEvent* event) {
    abandonLeftButton();
    QWidget::hideEvent(event);
}

void StringGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        abandonLeftButton();
    }
    QWidget::changeEvent(event);
}

bool StringGrid::event(QEvent* event) {
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowBlocked) {
        abandonLeftButton();
    }
    return QWidget::event(event);
}

}  // namespace quorx::widgets
