#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include "widgets/access/gated_widget_accessible.h"
#include "widgets/access/leaf_accessible.h"
#include "widgets/access/leaf_registry.h"

namespace quorx::widgets {

class StringGrid;

// A string grid as a screen reader sees it: a table whose children are its
// cells, row by row.
class StringGridAccessible : public GatedWidgetAccessible, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(StringGrid* grid);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    // The grid selects single cells only.
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    StringGrid* grid() const;

    // Each made when first asked for.
    mutable LeafRegistry cells_;
};

// One cell of a string grid: its text (with the owner's words and
// description), its place, its headers, and whether it is the current cell.
class StringGridCellAccessible : public LeafAccessible, public QAccessibleTableCellInterface {
public:
    StringGridCellAccessible(StringGrid* grid, int column, int row);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isCurrent() const;
    StringGrid* grid() const;

    int column_;
    int row_;
};

// The header of a column that the grid does not show: its name only. Made
// by the grid's annotations, which own it.
class StringGridColumnHeaderAccessible : public LeafAccessible {
public:
    StringGridColumnHeaderAccessible(StringGrid* grid, QString name);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override;

private:
    QString name_;
};

}  // namespace quorx::widgets
