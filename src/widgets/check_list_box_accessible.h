#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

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

protected:
    ~CheckListBoxAccessible() override;

private:
    CheckListBox* list() const;

    // One id per item, made when first asked for; items are only ever added.
    mutable std::vector<QAccessible::Id> itemIds_;
};

// One item: its text, its check mark, whether it is selected, and a toggle
// action that does what the space bar does.
class CheckListItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckListItemAccessible(CheckListBox* list, int index);

    bool isValid() const override { return !list_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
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
    QPointer<CheckListBox> list_;
    int index_;
};

}  // namespace quorx::widgets
