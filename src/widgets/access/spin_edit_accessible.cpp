#include "widgets/access/spin_edit_accessible.h"

#include "widgets/controls/spin_edit.h"

namespace quorx::widgets {

SpinEditAccessible::SpinEditAccessible(SpinEdit* spin)
    : LineEditAccessible(spin, QAccessible::SpinBox), WholeNumberValue(spin) {}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return LineEditAccessible::interface_cast(type);
}

}  // namespace quorx::widgets
