#pragma once

#include "widgets/access/line_edit_accessible.h"
#include "widgets/access/whole_number_value.h"

namespace quorx::widgets {

class SpinEdit;

// A spin edit reads as a spin field: its whole text, and its value within
// its range, which a screen reader can also set.
class SpinEditAccessible : public LineEditAccessible, public WholeNumberValue<SpinEdit, true> {
public:
    explicit SpinEditAccessible(SpinEdit* spin);

    void* interface_cast(QAccessible::InterfaceType type) override;

    // The step buttons are part of the field, as in any spin field: its value
    // is what steps, so they are no objects of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
};

}  // namespace quorx::widgets
