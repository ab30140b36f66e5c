/*
 * Finds and drops the leaves by their Qt ids, one slot per index; a zero id marks a slot whose
 * leaf is not made yet.
 */
#include "widgets/access/leaf_registry.h"

namespace quorx::widgets {

int LeafRegistry::indexOf(const QAccessibleInterface* leaf) const {
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == leaf) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LeafRegistry::clear() {
    for (const QAccessible::Id id : ids_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // The slots stay, zeroed, so at() makes each leaf again on its next use and indexes keep
    // fitting.
    ids_.assign(ids_.size(), 0);
}

}  // namespace quorx::widgets
