/*
 * Stores what a string grid's owner adds for screen readers (cell words, cell descriptions, a row
 * header column and column names) in one named child object of the grid, created on the first
 * setter call and found again by name. The grid's interface reads it through Of(), which gives
 * null until something was set. Column header interfaces are made lazily from the names and
 * dropped whenever the names are replaced.
 */
#include "widgets/access/grid_annotations.h"

#include <cstddef>
#include <utility>

#include "widgets/access/string_grid_accessible.h"
#include "widgets/controls/string_grid.h"

namespace quorx::widgets {

namespace {

const QString kObjectName = QStringLiteral("quorx_grid_annotations");

QString Ask(const CellText& text, int column, int row) {
    // An unset function counts as an empty text for every cell.
    return text ? text(column, row) : QString();
}

}  // namespace

GridAnnotations::GridAnnotations(StringGrid* grid) : QObject(grid), grid_(grid) {
    setObjectName(kObjectName);
}

const GridAnnotations* GridAnnotations::Of(const StringGrid* grid) {
    return grid == nullptr ? nullptr
                           : dynamic_cast<const GridAnnotations*>(grid->findChild<QObject*>(
                                 kObjectName, Qt::FindDirectChildrenOnly));
}

GridAnnotations& GridAnnotations::For(StringGrid* grid) {
    // Setters reuse the existing object, so a grid never gets a second one that Of() would miss.
    if (auto* annotations = const_cast<GridAnnotations*>(Of(grid))) {
        return *annotations;
    }
    return *new GridAnnotations(grid);
}

QString GridAnnotations::words(int column, int row) const {
    return Ask(words_, column, row);
}

QString GridAnnotations::description(int column, int row) const {
    return Ask(description_, column, row);
}

QAccessibleInterface* GridAnnotations::columnHeader(int column) const {
    const QString name = columnNames_.value(column);
    // value() gives an empty name for a column past the list, so such a column, like an unnamed
    // one, has no header.
    if (name.isEmpty()) {
        return nullptr;
    }
    return columnHeaders_.at(static_cast<std::size_t>(column),
                             [&] { return new StringGridColumnHeaderAccessible(grid_, name); });
}

QString GridAnnotations::columnName(int column) const {
    return columnNames_.value(column);
}

void SetCellWords(StringGrid* grid, CellText words) {
    GridAnnotations::For(grid).words_ = std::move(words);
}

void SetCellDescription(StringGrid* grid, CellText describe) {
    GridAnnotations::For(grid).description_ = std::move(describe);
}

void SetRowHeaderColumn(StringGrid* grid, int column) {
    GridAnnotations::For(grid).rowHeaderColumn_ = column;
}

void SetColumnHeaders(StringGrid* grid, const QStringList& names) {
    GridAnnotations& annotations = GridAnnotations::For(grid);
    // Headers already made carry the old names; clearing them makes the next request build each
    // header from the new names.
    annotations.columnHeaders_.clear();
    annotations.columnNames_ = names;
}

}  // namespace quorx::widgets
