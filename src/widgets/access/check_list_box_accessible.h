#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include "widgets/access/leaf_accessible.h"
#include "widgets/access/leaf_registry.h"

namespace quorx::widgets {

class CheckListBox;

// A check list box as a screen reader sees it: a list whose children are
// its items, each checkable.
class CheckListBoxAccessible : public QAccessibleWidget {
public:
    explicit CheckListBoxAccessible(CheckListBox* list);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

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
