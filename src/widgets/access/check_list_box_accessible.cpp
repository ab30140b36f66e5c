/*
 * Gives a check list box a screen reader interface: the list reports its items as children, made
 * lazily and kept in a registry, and each item reads its text, check mark, selection, on-screen
 * place and an owner-given description from the live list by index. Descriptions are stored in a
 * named child object of the list, which SetItemDescription creates or replaces and the items look
 * up each time they are read. An item's toggle passes the screen reader input gate itself, since
 * it is not a gated widget interface.
 */
#include "widgets/access/check_list_box_accessible.h"

#include <QAccessible>
#include <cstddef>
#include <utility>

#include "widgets/access/input_gate.h"
#include "widgets/controls/check_list_box.h"

namespace quorx::widgets {

namespace {

// The object name by which a list's descriptions are found again among its children.
const QString kDescriptionsName = QStringLiteral("quorx_item_descriptions");

// The owner's descriptions, a child of the list so that they live exactly
// as long.
class ItemDescriptions : public QObject {
public:
    ItemDescriptions(CheckListBox* list, ItemText describe)
        : QObject(list), describe_(std::move(describe)) {
        setObjectName(kDescriptionsName);
    }

    void set(ItemText describe) { describe_ = std::move(describe); }
    // With no function set, every item, and the list itself, has an empty description.
    QString of(int index) const { return describe_ ? describe_(index) : QString(); }

private:
    ItemText describe_;
};

ItemDescriptions* DescriptionsOf(const CheckListBox* list) {
    return list == nullptr ? nullptr
                           : dynamic_cast<ItemDescriptions*>(list->findChild<QObject*>(
                                 kDescriptionsName, Qt::FindDirectChildrenOnly));
}

QString ItemDescription(const CheckListBox* list, int index) {
    const ItemDescriptions* descriptions = DescriptionsOf(list);
    return descriptions != nullptr ? descriptions->of(index) : QString();
}

}  // namespace

void SetItemDescription(CheckListBox* list, ItemText describe) {
    // One holder per list: a second call replaces the function instead of adding another child
    // that the lookup would never find.
    if (ItemDescriptions* descriptions = DescriptionsOf(list)) {
        descriptions->set(std::move(describe));
    } else {
        new ItemDescriptions(list, std::move(describe));
    }
}

// --- the list ----------------------------------------------------------

CheckListBoxAccessible::CheckListBoxAccessible(CheckListBox* list)
    : GatedWidgetAccessible(list, QAccessible::List) {}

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
    // Each item's interface is made once, on first request, and the same one is returned
    // afterwards.
    return items_.at(static_cast<std::size_t>(index),
                     [&] { return new CheckListItemAccessible(list(), index); });
}

int CheckListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return items_.indexOf(child);
}

QAccessibleInterface* CheckListBoxAccessible::childAt(int x, int y) const {
    const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        // A point hits an item only inside both the item and the viewport and only where the item
        // counts as on screen, so the blank sliver of an item cut off at the bottom hits nothing.
        if (list()->itemRect(i).contains(local) && list()->viewport()->rect().contains(local) &&
            !child(i)->state().offscreen) {
            return child(i);
        }
    }
    return nullptr;
}

QAccessibleInterface* CheckListBoxAccessible::focusChild() const {
    if (!list()->hasFocus()) {
        return nullptr;
    }
    // With no current item the index is -1, which child() turns into null.
    return child(list()->currentIndex());
}

QString CheckListBoxAccessible::text(QAccessible::Text type) const {
    // The owner's text for -1 replaces the widget's description only while nothing is selected and
    // only if it is not empty.
    if (type == QAccessible::Description && list()->currentIndex() < 0) {
        if (QString own = ItemDescription(list(), -1); !own.isEmpty()) {
            return own;
        }
    }
    return QAccessibleWidget::text(type);
}

// --- one item ----------------------------------------------------------

CheckListItemAccessible::CheckListItemAccessible(CheckListBox* list, int index)
    : LeafAccessible(list), index_(index) {}

CheckListBox* CheckListItemAccessible::list() const {
    return static_cast<CheckListBox*>(owner());
}

QString CheckListItemAccessible::text(QAccessible::Text type) const {
    const CheckListBox* const list = this->list();
    // The owner can be gone while the screen reader still holds this item; it then reads as empty.
    if (list == nullptr) {
        return {};
    }
    switch (type) {
        case QAccessible::Name:
            return list->itemText(index_);
        case QAccessible::Description:
            return ItemDescription(list, index_);
        default:
            return {};
    }
}

QRect CheckListItemAccessible::rect() const {
    const CheckListBox* const list = this->list();
    if (list == nullptr) {
        return {};
    }
    const QRect local = list->itemRect(index_);
    // Item rectangles are in viewport coordinates; screen readers expect screen coordinates.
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
    // As painted: the top item, and those below it that fit whole. Of one
    // cut off at the bottom only a sliver of blank shows.
    const QRect item = list->itemRect(index_);
    // Say items are 20 pixels high in a 100-pixel viewport: the fifth below the top spans 100 to
    // 119, is not contained and reads offscreen, while the fourth, 80 to 99, fits.
    if (index_ != list->topIndex() && !list->viewport()->rect().contains(item)) {
        state.offscreen = true;
    }
    if (!list->isVisible()) {
        state.invisible = true;
    }
    return state;
}

void* CheckListItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the action interface is offered; items have no value or text interface of their own.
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
    if (list != nullptr && list->isEnabled() && actionName == toggleAction() &&
        ScreenReaderInputGate::isOpen()) {
        list->toggleAsUser(index_);
    }
}

}  // namespace quorx::widgets
