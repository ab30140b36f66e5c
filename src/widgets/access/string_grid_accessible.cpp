/*
 * Presents a string grid to screen readers as a table. The table numbers its cells row by row,
 * makes each cell's object on first request and keeps it in a LeafRegistry; each cell reads its
 * text, headers and place back from the grid by its column and row. Optional grid annotations add
 * words, descriptions, a row-header column and column-header objects. The only selection is the
 * grid's current cell.
 */
#include "widgets/access/string_grid_accessible.h"

#include <QAccessible>
#include <QWidget>
#include <cstddef>
#include <utility>

#include "widgets/access/grid_annotations.h"
#include "widgets/controls/string_grid.h"

namespace quorx::widgets {

// --- the table ---------------------------------------------------------

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : GatedWidgetAccessible(grid, QAccessible::Table) {}

StringGrid* StringGridAccessible::grid() const {
    return static_cast<StringGrid*>(widget());
}

int StringGridAccessible::childCount() const {
    // Every cell is a child: a grid of 3 columns and 4 rows has 12.
    return grid()->columnCount() * grid()->rowCount();
}

int StringGridAccessible::columnCount() const {
    return grid()->columnCount();
}

int StringGridAccessible::rowCount() const {
    return grid()->rowCount();
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    const int columns = grid()->columnCount();
    // Indexes run row by row: with 3 columns, index 7 is column 1, row 2.
    return cells_.at(static_cast<std::size_t>(index), [&] {
        return new StringGridCellAccessible(grid(), index % columns, index / columns);
    });
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // tableCellInterface is not const, hence the cast; anything that is not a cell, or is a cell
    // of another table, gets -1.
    const auto* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || child->parent() != this) {
        return -1;
    }
    // The cell's place turned into an index by the grid, as cellAt does.
    return grid()->cellIndex(cell->columnIndex(), cell->rowIndex());
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    // An out-of-range row or column gives null rather than an index into another row.
    if (column < 0 || column >= grid()->columnCount() || row < 0 || row >= grid()->rowCount()) {
        return nullptr;
    }
    return child(grid()->cellIndex(column, row));
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
    // The point comes in screen coordinates; cells are searched in grid coordinates, and the first
    // cell that contains it is returned.
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < grid()->rowCount(); ++row) {
        for (int column = 0; column < grid()->columnCount(); ++column) {
            if (grid()->cellRect(column, row).contains(local)) {
                return cellAt(row, column);
            }
        }
    }
    return nullptr;
}

QAccessibleInterface* StringGridAccessible::focusChild() const {
    // Only a grid holding the keyboard focus has a focused cell.
    if (!grid()->hasFocus()) {
        return nullptr;
    }
    return cellAt(grid()->currentRow(), grid()->currentColumn());
}

QString StringGridAccessible::columnDescription(int column) const {
    const GridAnnotations* annotations = GridAnnotations::Of(grid());
    return annotations != nullptr ? annotations->columnName(column) : QString();
}

QString StringGridAccessible::rowDescription(int row) const {
    const GridAnnotations* annotations = GridAnnotations::Of(grid());
    // With a row-header column set, a row's description is that column's text in the row.
    return annotations != nullptr && annotations->rowHeaderColumn() >= 0
               ? grid()->cell(annotations->rowHeaderColumn(), row)
               : QString();
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
    // The one current cell, as selectedCellCount() counts.
    return {cellAt(grid()->currentRow(), grid()->currentColumn())};
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// --- one cell ----------------------------------------------------------

StringGridCellAccessible::StringGridCellAccessible(StringGrid* grid, int column, int row)
    : LeafAccessible(grid), column_(column), row_(row) {}

StringGrid* StringGridCellAccessible::grid() const {
    return static_cast<StringGrid*>(owner());
}

bool StringGridCellAccessible::isCurrent() const {
    const StringGrid* const grid = this->grid();
    // False once the grid is gone.
    return grid != nullptr && grid->currentColumn() == column_ && grid->currentRow() == row_;
}

QString StringGridCellAccessible::text(QAccessible::Text type) const {
    const StringGrid* const grid = this->grid();
    if (grid == nullptr) {
        return {};
    }
    QString own = grid->cell(column_, row_);
    const GridAnnotations* annotations = GridAnnotations::Of(grid);
    switch (type) {
        case QAccessible::Name: {
            const QString extra =
                annotations != nullptr ? annotations->words(column_, row_) : QString();
            if (extra.isEmpty()) {
                return own;
            }
            // The own text and the annotation words joined: "12" and "total" read as "12, total";
            // either one alone stands alone.
            return own.isEmpty() ? extra : own + QStringLiteral(", ") + extra;
        }
        case QAccessible::Description:
            // Only the current cell tells where it stands, also where it is
            // empty: a screen reader says nothing else of an empty cell. (One
            // reviewing the screen reads an empty cell's description in place
            // of its text, so the others have none.)
            if (annotations == nullptr || !isCurrent()) {
                return {};
            }
            return annotations->description(column_, row_);
        // The bare cell text, without the annotation words.
        case QAccessible::Value:
            return own;
        default:
            return {};
    }
}

QRect StringGridCellAccessible::rect() const {
    const StringGrid* const grid = this->grid();
    if (grid == nullptr) {
        return {};
    }
    // cellRect is in grid coordinates; the accessible rectangle is in screen coordinates.
    const QRect local = grid->cellRect(column_, row_);
    return {grid->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State StringGridCellAccessible::state() const {
    QAccessible::State state;
    const StringGrid* const grid = this->grid();
    if (grid == nullptr) {
        state.invalid = true;
        return state;
    }
    // Current and selected are one here; the current cell is focused only while the grid holds the
    // focus.
    const bool current = grid->currentColumn() == column_ && grid->currentRow() == row_;
    state.selectable = true;
    state.focusable = true;
    state.selected = current;
    state.focused = current && grid->hasFocus();
    // Scrolled out of the grid's client area, or the grid itself hidden.
    if (!grid->clientRect().intersects(grid->cellRect(column_, row_))) {
        state.offscreen = true;
    }
    if (!grid->isVisible()) {
        state.invisible = true;
    }
    return state;
}

// A header column heads its own cells too: screen readers ask the first
// cell of a row for the row's header.
QList<QAccessibleInterface*> StringGridCellAccessible::rowHeaderCells() const {
    const GridAnnotations* annotations = GridAnnotations::Of(grid());
    // A negative header column means no row headers.
    if (annotations == nullptr || annotations->rowHeaderColumn() < 0) {
        return {};
    }
    QAccessibleInterface* table = parent();
    // The header is the table's own cell in this row at the header column, the same object the
    // table hands out.
    QAccessibleInterface* header =
        table != nullptr ? table->tableInterface()->cellAt(row_, annotations->rowHeaderColumn())
                         : nullptr;
    return header != nullptr ? QList<QAccessibleInterface*>{header}
                             : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> StringGridCellAccessible::columnHeaderCells() const {
    const GridAnnotations* annotations = GridAnnotations::Of(grid());
    // Column headers are objects the annotations keep; the grid draws none.
    QAccessibleInterface* header =
        annotations != nullptr ? annotations->columnHeader(column_) : nullptr;
    return header != nullptr ? QList<QAccessibleInterface*>{header}
                             : QList<QAccessibleInterface*>{};
}

bool StringGridCellAccessible::isSelected() const {
    return isCurrent();
}

void* StringGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    // A cell answers no other interface type.
    return nullptr;
}

// --- a column's header --------------------------------------------------

StringGridColumnHeaderAccessible::StringGridColumnHeaderAccessible(StringGrid* grid, QString name)
    : LeafAccessible(grid), name_(std::move(name)) {}

QString StringGridColumnHeaderAccessible::text(QAccessible::Text type) const {
    // A name only; every other text is empty.
    return type == QAccessible::Name ? name_ : QString();
}

// Not on screen: reviewing the screen passes it by.
QAccessible::State StringGridColumnHeaderAccessible::state() const {
    QAccessible::State state;
    state.invisible = true;
    state.readOnly = true;
    return state;
}

}  // namespace quorx::widgets
