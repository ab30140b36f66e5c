#pragma once

#include <QString>

#include "widgets/access/line_edit_accessible.h"
#include "widgets/access/whole_number_value.h"

namespace quorx::widgets {

class SpinEdit;

// What a screen reader says of the field while it is empty, in place of
// its description: besides, it says the field's value, the minimum, which
// no text on screen shows then.
void SetEmptyDescription(SpinEdit* spin, const QString& description);

// A spin edit reads as a spin field: its whole text, and its value within
// its range, which a screen reader can also set. Its selection is the one
// the field tells (SpinEdit::toldSelection).
class SpinEditAccessible : public LineEditAccessible, public WholeNumberValue<SpinEdit, true> {
public:
    explicit SpinEditAccessible(SpinEdit* spin);

    using LineEditAccessible::text;
    QString text(QAccessible::Text type) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;

    // The step buttons are part of the field, as in any spin field: its value
    // is what steps, so they are no objects of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
};

}  // namespace quorx::widgets
