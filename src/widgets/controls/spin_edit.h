#pragma once

#include <QLineEdit>

class QToolButton;

namespace quorx::widgets {

// A text field for a whole number with small step buttons (up above down)
// inside its right edge. Typing is limited to what can make up a number;
// the text is read afresh whenever the value is needed, so whatever is on
// screen is what counts. An out-of-range number is pulled to the nearer
// bound when the field loses the focus. Screen readers hear every change
// of its value through Qt's accessibility events.
class SpinEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // A maximum below the minimum is raised to the minimum. The text is
    // left as it is.
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // The text as a decimal number, not clamped; a text that is no such
    // number reads as the minimum.
    int value() const;
    // Shows `value` clamped to the range.
    void setValue(int value);

    // One step up or down from the current value, clamped to the range.
    void stepUp();
    void stepDown();

    // A stretch of the text: its first character and how many it has.
    struct TextSpan {
        int start = 0;
        int length = 0;
        friend bool operator==(const TextSpan&, const TextSpan&) = default;
    };
    // The selection screen readers are told of: what the user selects in
    // the field. Not the whole text the field selects on taking the focus,
    // nor the end of a selection as the field loses the focus, which a
    // screen reader would read out as news; without the focus the field
    // keeps telling what it told last, until its text changes.
    TextSpan toldSelection() const { return toldSelection_; }

    QSize sizeHint() const override;

signals:
    // A typed key or an input method's text was refused (and the user
    // alerted with a beep).
    void keyRefused();
    // A step up or down left the field as it was: the value stood at the
    // bound the step went toward.
    void stepBlocked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepBy(int delta);
    void followSelection();
    void focusFromButton();
    void placeButtons();
    bool acceptsTypedText(const QString& text) const;
    void refuse(QKeyEvent* event);
    // The value may read differently now: screen readers are told.
    void announceValueChanged();

    int minimum_ = 0;
    int maximum_ = 99;
    TextSpan toldSelection_;
    // While the focus comes or goes, the selection changes untold.
    bool focusChanging_ = false;
    QToolButton* upButton_;
    QToolButton* downButton_;
};

}  // namespace quorx::widgets
