#include "widgets/access/check_list_box_accessible.h"

#include <QAccessible>
#include <cstddef>

#include "widgets/controls/check_list_box.h"

namespace quorx::widgets {

// --- the list ----------------------------------------------------------

CheckListBoxAccessible::CheckListBoxAccessible(CheckListBox* list)
    : QAccessibleWidget(list, QAccessible::List) {}

CheckListBox* CheckListBoxAccessible::list() const {
    return static_cast<CheckListBox*>(widget());
}

int CheckListBoxAccessible::childCount() const {
    return list()->count();
}

QAccessibleInterface* CheckListBoxAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return items_.at(static_cast<std::size_t>(index),
                     [&] { return new CheckListItemAccessible(list(), index); });
}

int CheckListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return items_.indexOf(child);
}

QAccessibleInterface* CheckListBoxAccessible::childAt(int x, int y) const {
    const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        if (list()->itemRect(i).contains(local) && list()->viewport()->rect().contains(local)) {
            return child(i);
        }
    }
    return nullptr;
}

QAccessibleInterface* CheckListBoxAccessible::focusChild() const {
    if (!list()->hasFocus()) {
        return nullptr;
    }
    return child(list()->currentIndex());
}

// --- one item ----------------------------------------------------------

CheckListItemAccessible::CheckListItemAccessible(CheckListBox* list, int index)
    : LeafAccessible(list), index_(index) {}

CheckListBox* CheckListItemAccessible::list() const {
    return static_cast<CheckListBox*>(owner());
}

QString CheckListItemAccessible::text(QAccessible::Text type) const {
    const CheckListBox* const list = this->list();
    if (list == nullptr || type != QAccessible::Name) {
        return {};
    }
    return list->itemText(index_);
}

QRect CheckListItemAccessible::rect() const {
    const CheckListBox* const list = this->list();
    if (list == nullptr) {
        return {};
    }
    const QRect local = list->itemRect(index_);
    return {list->viewport()->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State CheckListItemAccessible::state() const {
    QAccessible::State state;
    const CheckListBox* const list = this->list();
    if (list == nullptr) {
        state.invalid = true;
        return state;
    }
    const bool current = list->currentIndex() == index_;
    state.checkable = true;
    state.checked = list->isChecked(index_);
    state.selectable = true;
    state.selected = current;
    state.focusable = true;
    state.focused = current && list->hasFocus();
    if (!list->viewport()->rect().intersects(list->itemRect(index_))) {
        state.offscreen = true;
    }
    if (!list->isVisible()) {
        state.invisible = true;
    }
    return state;
}

void* CheckListItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList CheckListItemAccessible::actionNames() const {
    return {toggleAction()};
}

void CheckListItemAccessible::doAction(const QString& actionName) {
    CheckListBox* const list = this->list();
    if (list != nullptr && list->isEnabled() && actionName == toggleAction()) {
        list->toggleAsUser(index_);
    }
}

}  // namespace quorx::widgets
