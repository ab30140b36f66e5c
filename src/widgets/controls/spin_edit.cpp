#include "widgets/controls/spin_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <cstdint>

#include "widgets/controls/decimal_int.h"

namespace quorx::widgets {

namespace {

constexpr int kButtonWidth = 15;
constexpr int kButtonInset = 2;
constexpr int kMinimumButtonHeight = 8;

QToolButton* MakeStepButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

bool IsNumberCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

// Control characters (Backspace, Ctrl+A as "\x01" ...) never land in the
// text; anything else, invisible format characters included, would.
bool HasInsertableCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() != QChar::Other_Control; });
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
    connect(this, &QLineEdit::textChanged, this, &SpinEdit::announceValueChanged);
    connect(this, &QLineEdit::selectionChanged, this, &SpinEdit::followSelection);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A selection kept from before cannot outlive the text it was in.
        if (!hasFocus()) {
            toldSelection_ = {};
        }
    });
    setTextMargins(0, 0, kButtonWidth + kButtonInset, 0);
    setValue(0);
    placeButtons();
}

void SpinEdit::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
}

int SpinEdit::value() const {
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
    const QString before = text();
    setValue(static_cast<int>(std::clamp<std::int64_t>(next, minimum_, maximum_)));
    if (text() == before) {
        emit stepBlocked();
    }
}

void SpinEdit::followSelection() {
    if (focusChanging_) {
        return;
    }
    toldSelection_ = hasSelectedText() ? TextSpan{selectionStart(), selectionLength()} : TextSpan{};
}

void SpinEdit::focusFromButton() {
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
    downButton_->setGeometry(x, kButtonInset + upHeight, kButtonWidth, innerHeight - upHeight);
}

bool SpinEdit::acceptsTypedText(const QString& text) const {
    const QString separator = QLocale().decimalPoint();
    QString rest = text;
    if (!separator.isEmpty()) {
        rest.remove(separator);
    }
    return std::all_of(rest.begin(), rest.end(), IsNumberCharacter);
}

void SpinEdit::refuse(QKeyEvent* event) {
    event->accept();
    QApplication::beep();
    emit keyRefused();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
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
    // Keys that bring no character (editing keys, control characters) go through.
    if (!HasInsertableCharacter(text)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::ControlModifier) {
        // A shortcut acts by its key alone. The line edit would insert the
        // text of a Ctrl combination it does not know if that text is a
        // format character (a soft hyphen, a direction mark), so it gets the
        // key without it.
        QKeyEvent shortcut(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                           event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                           event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&shortcut);
        if (shortcut.isAccepted()) {
            event->accept();
        } else if (!acceptsTypedText(text)) {
            refuse(event);
        } else {
            event->ignore();
        }
        return;
    }
    if (acceptsTypedText(text)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    refuse(event);
}

// An input method commits text without a key of its own: the same rule.
void SpinEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || acceptsTypedText(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
    event->accept();
    QApplication::beep();
    emit keyRefused();
}

void SpinEdit::announceValueChanged() {
    // An empty field shows no value, though it reads as the minimum: a
    // screen reader would say that number for a field the user sees empty.
    if (!QAccessible::isActive() || text().isEmpty()) {
        return;
    }
    QAccessibleValueChangeEvent changed(this, value());
    QAccessible::updateAccessibility(&changed);
}

void SpinEdit::focusInEvent(QFocusEvent* event) {
    focusChanging_ = true;
    QLineEdit::focusInEvent(event);
    focusChanging_ = false;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu belongs to the field: it is not leaving it.
    if (event->reason() != Qt::PopupFocusReason) {
        const int current = value();
        if (current < minimum_ || current > maximum_) {
            setValue(current);
        }
    }
    focusChanging_ = true;
    QLineEdit::focusOutEvent(event);
    focusChanging_ = false;
}

}  // namespace quorx::widgets
