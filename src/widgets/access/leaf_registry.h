#pragma once

#include <QAccessible>
#include <cstddef>
#include <vector>

class QAccessibleInterface;

namespace quorx::widgets {

// The accessible objects a widget's interface has that no widget stands
// for (a table's cells, a list's items, a table's column headers), each
// made on first use and registered with Qt, whose registry owns it until
// the registry here goes and takes them all with it.
class LeafRegistry {
public:
    LeafRegistry() = default;
    ~LeafRegistry() { clear(); }
    LeafRegistry(const LeafRegistry&) = delete;
    LeafRegistry& operator=(const LeafRegistry&) = delete;

    // The leaf at `index`, made by make() (which may give null) the first
    // time it is asked for. The registry grows to hold the index.
    template <typename Make>
    QAccessibleInterface* at(std::size_t index, Make make) {
        if (index >= ids_.size()) {
            ids_.resize(index + 1, 0);
        }
        QAccessible::Id& id = ids_[index];
        if (id == 0) {
            if (QAccessibleInterface* made = make()) {
                id = QAccessible::registerAccessibleInterface(made);
            }
        }
        return id != 0 ? QAccessible::accessibleInterface(id) : nullptr;
    }

    // The leaf's index, or -1 if it is none of these.
    int indexOf(const QAccessibleInterface* leaf) const;

    // Drops every leaf; Qt deletes them.
    void clear();

private:
    std::vector<QAccessible::Id> ids_;
};

}  // namespace quorx::widgets
