#pragma once

#include <QAccessibleInterface>
#include <QVariant>

#include "widgets/access/input_gate.h"

namespace quorx::widgets {

// The value interface of a control that holds a whole number within a
// range (value(), minimum(), maximum()), read from the control whenever a
// screen reader asks. With `Settable` a screen reader may set it too,
// through the control's setValue(), while the control is enabled and no
// run holds screen readers off (ScreenReaderInputGate); without, the
// program alone moves it.
template <typename Control, bool Settable>
class WholeNumberValue : public QAccessibleValueInterface {
public:
    explicit WholeNumberValue(Control* control) : control_(control) {}

    QVariant currentValue() const override { return control_->value(); }
    void setCurrentValue(const QVariant& value) override {
        if constexpr (Settable) {
            if (control_->isEnabled() && ScreenReaderInputGate::isOpen()) {
                control_->setValue(value.toInt());
            }
        }
    }
    QVariant maximumValue() const override { return control_->maximum(); }
    QVariant minimumValue() const override { return control_->minimum(); }
    QVariant minimumStepSize() const override { return Settable ? 1 : 0; }

private:
    // The interface goes with its control.
    Control* control_;
};

}  // namespace quorx::widgets
