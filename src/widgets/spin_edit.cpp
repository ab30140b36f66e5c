/*
 * An integer field built on a line edit, with two auto-repeating arrow buttons over its right
 * margin. The text is the value's only store: value() parses it, and setValue() writes the clamped
 * number. Typed keys are filtered to digits, signs and the decimal point; others beep and emit
 * keyRefused().
 */
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <cstdint>

#include "widgets/decimal_int.h"

namespace quorx::widgets {

namespace {

constexpr int kButtonWidth = 15;
constexpr int kButtonInset = 2;
// With the 2-pixel inset, sizeHint asks for at least 2 × (2 + 8) = 20 pixels, which leaves each
// button 8.
constexpr int kMinimumButtonHeight = 8;

QToolButton* MakeStepButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The buttons never take the focus; focusFromButton() gives it to the field instead.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

bool IsNumberCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(parent),
      upButton_(MakeStepButton(Qt::UpArrow, QStringLiteral("upButton"), this)),
      downButton_(MakeStepButton(Qt::DownArrow, QStringLiteral("downButton"), this)) {
    // A step happens at the press and at each auto-repeat, which re-emits
    // pressed(); the final release adds nothing.
    connect(upButton_, &QToolButton::pressed, this, [this] {
        focusFromButton();
        stepUp();
    });
    connect(downButton_, &QToolButton::pressed, this, [this] {
        focusFromButton();
        stepDown();
    });
    // 15 + 2 = 17 pixels on the right are kept clear so the text never runs under the buttons.
    setTextMargins(0, 0, kButtonWidth + kButtonInset, 0);
    setValue(0);
    placeButtons();
}

void SpinEdit::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // Raising the maximum keeps std::clamp's low ≤ high rule; the current text is not re-clamped
    // here.
    maximum_ = std::max(minimum, maximum);
}

int SpinEdit::value() const {
    // Empty or unparseable text reads as the minimum.
    return ReadDecimalInt(text()).value_or(minimum_);
}

void SpinEdit::setValue(int value) {
    setText(QString::number(std::clamp(value, minimum_, maximum_)));
}

void SpinEdit::stepUp() {
    stepBy(1);
}

void SpinEdit::stepDown() {
    stepBy(-1);
}

void SpinEdit::stepBy(int delta) {
    // In 64 bits, so that a typed extreme int steps to the bound instead of
    // wrapping around.
    const std::int64_t next = std::int64_t{value()} + delta;
    // Example: text 2147483647 plus 1 gives 2147483648 in 64 bits, which clamps to the maximum.
    setValue(static_cast<int>(std::clamp<std::int64_t>(next, minimum_, maximum_)));
}

void SpinEdit::focusFromButton() {
    // Only when a click could focus the field.
    if ((focusPolicy() & Qt::ClickFocus) != 0 && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
}

QSize SpinEdit::sizeHint() const {
    const QSize base = QLineEdit::sizeHint();
    return {base.width(), std::max(base.height(), 2 * (kButtonInset + kMinimumButtonHeight))};
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeButtons();
}

void SpinEdit::placeButtons() {
    const int x = width() - kButtonInset - kButtonWidth;
    const int innerHeight = std::max(0, height() - 2 * kButtonInset);
    const int upHeight = innerHeight / 2;
    upButton_->setGeometry(x, kButtonInset, kButtonWidth, upHeight);
    // Of an odd height the down button takes the extra pixel: height 21 gives 17 inside, 8 up and
    // 9 down.
    downButton_->setGeometry(x, kButtonInset + upHeight, kButtonWidth, innerHeight - upHeight);
}

bool SpinEdit::acceptsTypedText(const QString& text) const {
    if (text == QLocale().decimalPoint()) {
        return true;
    }
    // Each character must pass; whether the result is a number is left to ReadDecimalInt.
    return std::all_of(text.begin(), text.end(), IsNumberCharacter);
}

void SpinEdit::refuse(QKeyEvent* event) {
    // Accepted, so the key goes no further up to the parent.
    event->accept();
    QApplication::beep();
    emit keyRefused();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Up and Down step the value instead of moving the text cursor.
        case Qt::Key_Up:
            event->accept();
            stepUp();
            return;
        case Qt::Key_Down:
            event->accept();
            stepDown();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            refuse(event);
            return;
        default:
            break;
    }
    const QString text = event->text();
    // Keys without a printable character (editing keys, control characters)
    // and Ctrl shortcuts, which the field never inserts as text, go through.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Shift and keypad are masked off first, so Ctrl+Shift still counts as a shortcut, while a
    // shifted or keypad digit is filtered like any other.
    const bool isShortcut = modifiers == Qt::ControlModifier;
    const bool hasPrintable =
        !text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7f;
    if (isShortcut || !hasPrintable || acceptsTypedText(text)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    refuse(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu belongs to the field: it is not leaving it.
    if (event->reason() != Qt::PopupFocusReason) {
        const int current = value();
        // Text in range stays as typed; unparseable text reads as the minimum and so is left too.
        if (current < minimum_ || current > maximum_) {
            setValue(current);
        }
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace quorx::widgets
