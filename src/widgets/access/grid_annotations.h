#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "widgets/access/leaf_registry.h"

class QAccessibleInterface;

namespace quorx::widgets {

class StringGrid;

// What a grid's owner tells screen readers about its cells beyond their
// texts. Set through the functions below; read by the grid's interface.

// A text the owner gives each cell, empty for none.
using CellText = std::function<QString(int column, int row)>;

// Words a screen reader adds to a cell's own text, such as the cell's
// meaning for the program. The cell then reads "text, words" (or the words
// alone for an empty cell).
void SetCellWords(StringGrid* grid, CellText words);

// What a screen reader says after the current cell, its description:
// where the cell stands or what choosing it did. Read afresh each time the
// cell is announced, for the current cell only, empty or not.
void SetCellDescription(StringGrid* grid, CellText describe);

// The cells of `column` head their rows: every cell reads with the one of
// its row as its row header.
void SetRowHeaderColumn(StringGrid* grid, int column);

// Names for the columns, read as their headers; the grid shows no header
// row, so these are for screen readers only. An empty name gives a column
// no header.
void SetColumnHeaders(StringGrid* grid, const QStringList& names);

// The owner's annotations of one grid: a child of the grid, so that they
// live exactly as long. They own the headers of the columns, which no cell
// stands for.
class GridAnnotations : public QObject {
public:
    // The grid's annotations, none before the first was set.
    static const GridAnnotations* Of(const StringGrid* grid);

    QString words(int column, int row) const;
    QString description(int column, int row) const;
    // The column whose cells head their rows, -1 for none.
    int rowHeaderColumn() const { return rowHeaderColumn_; }
    // The header of `column`, null where it has none.
    QAccessibleInterface* columnHeader(int column) const;
    QString columnName(int column) const;

private:
    friend void SetCellWords(StringGrid*, CellText);
    friend void SetCellDescription(StringGrid*, CellText);
    friend void SetRowHeaderColumn(StringGrid*, int);
    friend void SetColumnHeaders(StringGrid*, const QStringList&);

    explicit GridAnnotations(StringGrid* grid);
    static GridAnnotations& For(StringGrid* grid);

    StringGrid* grid_;
    CellText words_;
    CellText description_;
    int rowHeaderColumn_ = -1;
    QStringList columnNames_;
    mutable LeafRegistry columnHeaders_;
};

}  // namespace quorx::widgets
