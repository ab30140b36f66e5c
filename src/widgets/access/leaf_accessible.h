#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace quorx::widgets {

// An accessible object that no widget stands for and that has no children
// of its own: a cell, an item, a header, a notification. Its parent is the
// interface of the widget it belongs to, whose window it shares; it turns
// invalid when that widget goes. What it reads as is its subclass's.
class LeafAccessible : public QAccessibleInterface {
public:
    explicit LeafAccessible(QWidget* owner) : owner_(owner) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* parent = this->parent();
        return parent != nullptr ? parent->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

protected:
    // The widget, or null once it is gone.
    QWidget* owner() const { return owner_.data(); }

private:
    QPointer<QWidget> owner_;
};

}  // namespace quorx::widgets
