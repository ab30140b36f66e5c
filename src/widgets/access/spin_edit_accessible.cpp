/*
 * Reads a spin edit as a spin box: texts and state from the line-edit view, its value from
 * WholeNumberValue, and a description for the empty field kept as a dynamic property on the
 * widget. The selection is the span the field tells through toldSelection, not the line edit's
 * own.
 */
#include "widgets/access/spin_edit_accessible.h"

#include <QVariant>

#include "widgets/controls/spin_edit.h"

namespace quorx::widgets {

namespace {

// Name of the dynamic property; a widget that never had it set gives an empty string.
const char* const kEmptyDescriptionProperty = "quorx_empty_description";

QString EmptyDescriptionOf(const SpinEdit* spin) {
    return spin->property(kEmptyDescriptionProperty).toString();
}

}  // namespace

void SetEmptyDescription(SpinEdit* spin, const QString& description) {
    spin->setProperty(kEmptyDescriptionProperty, description);
}

SpinEditAccessible::SpinEditAccessible(SpinEdit* spin)
    : LineEditAccessible(spin, QAccessible::SpinBox), WholeNumberValue(spin) {}

QString SpinEditAccessible::text(QAccessible::Text type) const {
    const auto* spin = static_cast<const SpinEdit*>(edit());
    // Only while the text is empty and a description was set; otherwise the usual description.
    if (type == QAccessible::Description && spin->text().isEmpty()) {
        if (QString empty = EmptyDescriptionOf(spin); !empty.isEmpty()) {
            return empty;
        }
    }
    return LineEditAccessible::text(type);
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return LineEditAccessible::interface_cast(type);
}

void SpinEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const SpinEdit::TextSpan told = static_cast<const SpinEdit*>(edit())->toldSelection();
    *startOffset = *endOffset = 0;
    // A told span of start 2, length 3 reads as 2..5; a length of 0 reads as no selection.
    if (selectionIndex == 0 && told.length > 0) {
        *startOffset = told.start;
        *endOffset = told.start + told.length;
    }
}

int SpinEditAccessible::selectionCount() const {
    return static_cast<const SpinEdit*>(edit())->toldSelection().length > 0 ? 1 : 0;
}

}  // namespace quorx::widgets
