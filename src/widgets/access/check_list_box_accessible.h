#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QString>
#include <functional>

#include "widgets/access/gated_widget_accessible.h"
#include "widgets/access/leaf_accessible.h"
#include "widgets/access/leaf_registry.h"

namespace quorx::widgets {

class CheckListBox;

// A text the list's owner gives each item, by index, empty for none.
using ItemText = std::function<QString(int index)>;

// What a screen reader says after an item, its description: where it
// stands in the list, say. Read afresh each time. Asked with -1 for the
// list itself while no item is selected; an empty text there leaves the
// list the description of its widget.
void SetItemDescription(CheckListBox* list, ItemText describe);

// A check list box as a screen reader sees it: a list whose children are
// its items, each checkable.
class CheckListBoxAccessible : public GatedWidgetAccessible {
public:
    explicit CheckListBoxAccessible(CheckListBox* list);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text type) const override;

private:
    CheckListBox* list() const;

    // Items are only ever added, each made when first asked for.
    mutable LeafRegistry items_;
};

// One item: its text, its check mark, whether it is selected, and a toggle
// action that does what the space bar does.
class CheckListItemAccessible : public LeafAccessible, public QAccessibleActionInterface {
public:
    CheckListItemAccessible(CheckListBox* list, int index);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    int index() const { return index_; }

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    CheckListBox* list() const;

    int index_;
};

}  // namespace quorx::widgets
