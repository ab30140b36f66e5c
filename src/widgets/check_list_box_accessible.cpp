/*
 * The list's interface hands out one interface per item, registered with Qt's accessibility
 * registry the first time it is asked for and kept by id until the list's interface is destroyed.
 * Items read their text, rectangle and state from the list on every query, so they follow
 * scrolling and selection without being told. The announce functions send focus, selection and
 * check-state events for the list with the item's index as child, and do nothing while no screen
 * reader listens.
 */
#include "widgets/check_list_box_accessible.h"

#include <QAccessible>
#include <cstddef>

#include "widgets/accessible_events.h"
#include "widgets/after_focus_event.h"
#include "widgets/check_list_box.h"

namespace quorx::widgets {

// --- the list ----------------------------------------------------------

CheckListBoxAccessible::CheckListBoxAccessible(CheckListBox* list)
    : QAccessibleWidget(list, QAccessible::List) {}

CheckListBoxAccessible::~CheckListBoxAccessible() {
    // A slot still 0 was never made; each registered item is deleted here, as the registry holds
    // it.
    for (const QAccessible::Id id : itemIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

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
    // Grows the table as items are added: with 3 ids and 5 items, two slots of 0 are appended,
    // meaning not yet made.
    if (itemIds_.size() < static_cast<std::size_t>(childCount())) {
        itemIds_.resize(static_cast<std::size_t>(childCount()), 0);
    }
    QAccessible::Id& id = itemIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new CheckListItemAccessible(list(), index));
    }
    return QAccessible::accessibleInterface(id);
}

// Only items made so far are found; any other interface gives -1.
int CheckListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < itemIds_.size(); ++i) {
        if (itemIds_[i] != 0 && QAccessible::accessibleInterface(itemIds_[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* CheckListBoxAccessible::childAt(int x, int y) const {
    // The point is global; it must lie both in an item's rectangle and in the viewport, so an item
    // scrolled above or below the view never matches.
    const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        if (list()->itemRect(i).contains(local) && list()->viewport()->rect().contains(local)) {
            return child(i);
        }
    }
    return nullptr;
}

QAccessibleInterface* CheckListBoxAccessible::focusChild() const {
    // With no selected item the index is -1 and child() gives nullptr.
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
        // The list is gone, so the item reports itself invalid and nothing else.
        state.invalid = true;
        return state;
    }
    const bool current = list->currentIndex() == index_;
    state.checkable = true;
    state.checked = list->isChecked(index_);
    state.selectable = true;
    state.selected = current;
    state.focusable = true;
    // Only the selected item can read as focused, and only while the list has the focus.
    state.focused = current && list->hasFocus();
    // E.g. an item scrolled above the top has a rectangle of negative y that misses the viewport.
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
    // Ignored on a disabled list or an unknown action name; the toggle is then reported through
    // clickCheck() like a space bar press.
    if (list != nullptr && list->isEnabled() && actionName == toggleAction()) {
        list->toggleAsUser(index_);
    }
}

// --- events ------------------------------------------------------------

void AnnounceCurrentItem(CheckListBox* list) {
    if (!QAccessible::isActive() || list->currentIndex() < 0) {
        return;
    }
    // Focus goes out before selection, and only while the list has the focus.
    if (list->hasFocus()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(list->currentIndex());
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(list, QAccessible::Selection);
    selection.setChild(list->currentIndex());
    QAccessible::updateAccessibility(&selection);
}

void AnnounceFocusEntered(CheckListBox* list) {
    // Queued so that the item is announced after the list.
    AfterQtsFocusEvent(list, AnnounceCurrentItem);
}

void AnnounceItemChecked(CheckListBox* list, int index) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State changed;
    // Marks only that the check flag changed; a screen reader reads the new mark from the item's
    // state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(list, changed);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorx::widgets
