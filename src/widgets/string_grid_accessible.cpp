/*
 * Exposes a StringGrid to Qt's accessibility framework as a table whose children are its cells,
 * indexed row by row as row * columnCount + column. StringGridAccessible creates cell interfaces
 * lazily. It registers each one with Qt on first request and deletes them all when the table goes.
 * The owner's extra reading lives in a GridReading child object of the grid, found by object name:
 * words appended to cell names, a description for the current cell, a row header column and column
 * header names. The Set functions therefore work whether or not the table interface exists yet.
 * The Announce functions post Qt events addressed by the same cell index.
 */
#include "widgets/string_grid_accessible.h"

#include <QAccessible>
#include <QWidget>
#include <cstddef>
#include <utility>

#include "widgets/accessibility.h"
#include "widgets/accessible_events.h"
#include "widgets/after_focus_event.h"
#include "widgets/string_grid.h"
#include "widgets/sunken_frame.h"

namespace quorx::widgets {

namespace {

// Object name by which ReadingOf finds the one GridReading among the grid's direct children;
// ReadingFor makes a new one only when no child carries it.
const QString kReadingName = QStringLiteral("quorx_grid_reading");

// What the owner tells screen readers about the cells beyond their texts:
// a child of the grid, so that it lives exactly as long. It owns the
// headers of the columns, which no cell stands for.
class GridReading : public QObject {
public:
    explicit GridReading(StringGrid* grid) : QObject(grid) { setObjectName(kReadingName); }
    // Registered header interfaces stay in Qt's registry until deleted, so they are removed here
    // explicitly along with this object.
    ~GridReading() override { dropColumnHeaders(); }

    // Optional callback for extra words appended to a cell's Name; an unset callback adds nothing.
    CellText words;
    // Optional callback for the Description, asked only for the current cell while it shows a
    // text.
    CellText description;
    // Column whose cell in each row acts as that row's header; any negative value means there is
    // no row header.
    int rowHeaderColumn = -1;

    // Replaces all headers with one id per name, in column order. An empty name stores id 0, so
    // that column has no header while later columns keep their positions: names {"A", "", "C"}
    // give ids {a, 0, c}, and columnHeader(1) returns null.
    void setColumnHeaders(StringGrid* grid, const QStringList& names) {
        dropColumnHeaders();
        for (const QString& name : names) {
            headerIds_.push_back(name.isEmpty()
                                     ? 0
                                     : QAccessible::registerAccessibleInterface(
                                           new StringGridColumnHeaderAccessible(grid, name)));
        }
    }

    // Returns null for a column outside the stored ids and for a column given an empty name.
    QAccessibleInterface* columnHeader(int column) const {
        if (column < 0 || static_cast<std::size_t>(column) >= headerIds_.size()) {
            return nullptr;
        }
        const QAccessible::Id id = headerIds_[static_cast<std::size_t>(column)];
        return id != 0 ? QAccessible::accessibleInterface(id) : nullptr;
    }

    // Serves as the table's column description; empty when the column has no header.
    QString columnName(int column) const {
        const QAccessibleInterface* header = columnHeader(column);
        return header != nullptr ? header->text(QAccessible::Name) : QString();
    }

private:
    void dropColumnHeaders() {
        for (const QAccessible::Id id : headerIds_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        // Cleared so that the later call from the destructor does not delete ids a previous
        // setColumnHeaders already removed.
        headerIds_.clear();
    }

    std::vector<QAccessible::Id> headerIds_;
};

// Null when the grid is null or no setter has ever run for it. FindDirectChildrenOnly limits the
// search to the grid's own children, and the dynamic_cast gives null for a child of that name with
// another type.
const GridReading* ReadingOf(const StringGrid* grid) {
    return grid == nullptr ? nullptr
                           : dynamic_cast<const GridReading*>(grid->findChild<QObject*>(
                                 kReadingName, Qt::FindDirectChildrenOnly));
}

// Every Set function goes through here, so the first setter of any kind creates the reading and
// later ones share it.
GridReading& ReadingFor(StringGrid* grid) {
    if (auto* reading = const_cast<GridReading*>(ReadingOf(grid))) {
        return *reading;
    }
    return *new GridReading(grid);
}

// An unset callback reads as an empty string, which callers treat as no extra text.
QString Ask(const CellText& text, int column, int row) {
    return text ? text(column, row) : QString();
}

// Row-major child index: in a 7-column grid, column 2 of row 3 is 3 * 7 + 2 = 23.
int CellIndex(const StringGrid* grid, int column, int row) {
    return row * grid->columnCount() + column;
}

}  // namespace

// The callback is taken by value and moved in, so a temporary lambda can be passed directly.
void SetCellWords(StringGrid* grid, CellText words) {
    ReadingFor(grid).words = std::move(words);
}

void SetCellDescription(StringGrid* grid, CellText describe) {
    ReadingFor(grid).description = std::move(describe);
}

// A negative column turns row headers off for rowDescription and rowHeaderCells.
void SetRowHeaderColumn(StringGrid* grid, int column) {
    ReadingFor(grid).rowHeaderColumn = column;
}

// Each header interface gets the grid as its owner, so it stays tied to this grid.
void SetColumnHeaders(StringGrid* grid, const QStringList& names) {
    ReadingFor(grid).setColumnHeaders(grid, names);
}

// Posts only a NameChanged event for that cell; no Focus or Selection event goes with it.
void AnnounceCellChanged(StringGrid* grid, int column, int row) {
    AnnounceCellText(grid, column, row);
}

// --- the table ---------------------------------------------------------

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table),
      cellIds_(static_cast<std::size_t>(grid->columnCount() * grid->rowCount()), 0) {}

// Ids still 0 belong to cells never asked for and were never registered, so they are skipped.
StringGridAccessible::~StringGridAccessible() {
    for (const QAccessible::Id id : cellIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

// The constructor takes only a StringGrid, so the widget can be cast back to one.
StringGrid* StringGridAccessible::grid() const {
    return static_cast<StringGrid*>(widget());
}

// Counts the slots sized at construction, columns times rows.
int StringGridAccessible::childCount() const {
    return static_cast<int>(cellIds_.size());
}

int StringGridAccessible::columnCount() const {
    return grid()->columnCount();
}

int StringGridAccessible::rowCount() const {
    return grid()->rowCount();
}

// Builds a cell interface on first request and caches its id, which is why cellIds_ is mutable in
// this const method. Column and row are recovered from the index: index 23 in a 7-column grid
// gives column 23 % 7 = 2 and row 23 / 7 = 3.
QAccessibleInterface* StringGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        const int columns = grid()->columnCount();
        id = QAccessible::registerAccessibleInterface(
            new StringGridCellAccessible(grid(), index % columns, index / columns));
    }
    return QAccessible::accessibleInterface(id);
}

// tableCellInterface is non-const, hence the const_cast. Only table cells parented to this table
// count, and their index is recomputed from column and row instead of searching cellIds_. Anything
// else gives -1.
int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || child->parent() != this) {
        return -1;
    }
    return CellIndex(grid(), cell->columnIndex(), cell->rowIndex());
}

// Qt passes row before column, the reverse of the grid's own calls. Out-of-range coordinates give
// null instead of wrapping into a neighbouring row.
QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    if (column < 0 || column >= grid()->columnCount() || row < 0 || row >= grid()->rowCount()) {
        return nullptr;
    }
    return child(CellIndex(grid(), column, row));
}

// x and y are screen coordinates, so they are mapped into the grid before each cell rectangle is
// tested row by row. The first containing cell wins, and a point on no cell gives null.
QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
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

// Without keyboard focus on the grid no cell counts as focused, even though a current cell exists.
QAccessibleInterface* StringGridAccessible::focusChild() const {
    if (!grid()->hasFocus()) {
        return nullptr;
    }
    return cellAt(grid()->currentRow(), grid()->currentColumn());
}

QString StringGridAccessible::columnDescription(int column) const {
    const GridReading* reading = ReadingOf(grid());
    return reading != nullptr ? reading->columnName(column) : QString();
}

// Uses the text of the header column's cell in that row: with rowHeaderColumn 0, row 4 is
// described by the text of cell (0, 4).
QString StringGridAccessible::rowDescription(int row) const {
    const GridReading* reading = ReadingOf(grid());
    return reading != nullptr && reading->rowHeaderColumn >= 0
               ? grid()->cell(reading->rowHeaderColumn, row)
               : QString();
}

// The current cell is the whole selection, matching selectedCellCount of 1.
QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
    return {cellAt(grid()->currentRow(), grid()->currentColumn())};
}

// Lets Qt reach the table methods through this object; every other interface type goes to
// QAccessibleWidget.
void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// --- one cell ----------------------------------------------------------

StringGridCellAccessible::StringGridCellAccessible(StringGrid* grid, int column, int row)
    : LeafAccessible(grid), column_(column), row_(row) {}

// Every method below that reads the grid first checks for null and answers with empty or invalid
// values.
StringGrid* StringGridCellAccessible::grid() const {
    return static_cast<StringGrid*>(owner());
}

// A null grid has no current cell.
bool StringGridCellAccessible::isCurrent() const {
    const StringGrid* const grid = this->grid();
    return grid != nullptr && grid->currentColumn() == column_ && grid->currentRow() == row_;
}

QString StringGridCellAccessible::text(QAccessible::Text type) const {
    const StringGrid* const grid = this->grid();
    if (grid == nullptr) {
        return {};
    }
    // The cell text is read from the grid on every call, so answers follow edits without any
    // cache.
    const QString own = grid->cell(column_, row_);
    const GridReading* reading = ReadingOf(grid);
    switch (type) {
        case QAccessible::Name: {
            const QString extra =
                reading != nullptr ? Ask(reading->words, column_, row_) : QString();
            // Own text and the owner's words are joined by a comma: own "7" with words "marked"
            // reads "7, marked". Either one alone is returned unchanged.
            if (extra.isEmpty()) {
                return own;
            }
            return own.isEmpty() ? extra : own + QStringLiteral(", ") + extra;
        }
        case QAccessible::Description:
            // Only the current cell tells where it stands, and only while it
            // shows a text: a screen reader reviewing the screen reads an
            // empty cell's description in place of its text.
            if (reading == nullptr || !isCurrent() || own.isEmpty()) {
                return {};
            }
            return Ask(reading->description, column_, row_);
        // Value is the bare cell text, without the owner's words.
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
    const QRect local = grid->cellRect(column_, row_);
    // Only the top-left corner is mapped to screen coordinates; the size carries over as it is.
    return {grid->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State StringGridCellAccessible::state() const {
    QAccessible::State state;
    const StringGrid* const grid = this->grid();
    if (grid == nullptr) {
        // A gone grid marks the cell invalid and sets no other flag.
        state.invalid = true;
        return state;
    }
    const bool current = grid->currentColumn() == column_ && grid->currentRow() == row_;
    state.selectable = true;
    state.focusable = true;
    // Selected follows the current cell with or without focus, while focused needs both.
    state.selected = current;
    state.focused = current && grid->hasFocus();
    // Scrolled out of the grid's client area, or the grid itself hidden.
    const QRect inner = grid->rect().adjusted(kSunkenFrameWidth, kSunkenFrameWidth,
                                              -kSunkenFrameWidth, -kSunkenFrameWidth);
    // A cell overlapping the frame's inner area counts as on screen. In a 100-pixel-wide grid the
    // inner area spans x 2 to 97, so a cell starting at x 98 is offscreen.
    if (!inner.intersects(grid->cellRect(column_, row_))) {
        state.offscreen = true;
    }
    // A hidden grid's cells may still lie inside the inner area, so invisible is set on its own.
    if (!grid->isVisible()) {
        state.invisible = true;
    }
    return state;
}

// A header column heads its own cells too: screen readers ask the first
// cell of a row for the row's header.
QList<QAccessibleInterface*> StringGridCellAccessible::rowHeaderCells() const {
    const GridReading* reading = ReadingOf(grid());
    if (reading == nullptr || reading->rowHeaderColumn < 0) {
        return {};
    }
    // The header cell comes from the parent table, so it is the same cached interface child()
    // returns. With rowHeaderColumn 0, every cell of row 4, including (0, 4) itself, gets cell (0,
    // 4).
    QAccessibleInterface* table = parent();
    QAccessibleInterface* header =
        table != nullptr ? table->tableInterface()->cellAt(row_, reading->rowHeaderColumn)
                         : nullptr;
    return header != nullptr ? QList<QAccessibleInterface*>{header}
                             : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> StringGridCellAccessible::columnHeaderCells() const {
    const GridReading* reading = ReadingOf(grid());
    // The hidden header registered for this column; nothing for an out-of-range column or one
    // given an empty name.
    QAccessibleInterface* header = reading != nullptr ? reading->columnHeader(column_) : nullptr;
    return header != nullptr ? QList<QAccessibleInterface*>{header}
                             : QList<QAccessibleInterface*>{};
}

// As in the table's selectedCells, only the current cell is selected.
bool StringGridCellAccessible::isSelected() const {
    return isCurrent();
}

void* StringGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the table cell interface is offered; every other type gives null.
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

// --- a column's header --------------------------------------------------

StringGridColumnHeaderAccessible::StringGridColumnHeaderAccessible(StringGrid* grid, QString name)
    : LeafAccessible(grid), name_(std::move(name)) {}

QString StringGridColumnHeaderAccessible::text(QAccessible::Text type) const {
    // A header has a Name only; every other text type is empty.
    return type == QAccessible::Name ? name_ : QString();
}

// Not on screen: reviewing the screen passes it by.
QAccessible::State StringGridColumnHeaderAccessible::state() const {
    QAccessible::State state;
    state.invisible = true;
    state.readOnly = true;
    return state;
}

// --- events ------------------------------------------------------------

void AnnounceCurrentCell(StringGrid* grid) {
    // No event is built while no assistive client is listening.
    if (!QAccessible::isActive()) {
        return;
    }
    // Events address the cell by its row-major child index, the same index child() on the table
    // takes.
    const int index = CellIndex(grid, grid->currentColumn(), grid->currentRow());
    // A screen reader may hold the cell's name and description from an
    // earlier visit: tell it they may have changed before it reads them.
    for (const QAccessible::Event type :
         {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent changed(grid, type);
        changed.setChild(index);
        QAccessible::updateAccessibility(&changed);
    }
    // Focus is sent only while the grid holds focus, but Selection always is, so moving the
    // current cell without focus still reports the newly selected cell.
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(grid, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

void AnnounceFocusEntered(StringGrid* grid) {
    // AfterQtsFocusEvent runs AnnounceCurrentCell after Qt's own focus handling for the grid, not
    // within this call.
    AfterQtsFocusEvent(grid, AnnounceCurrentCell);
}

void AnnounceCellText(StringGrid* grid, int column, int row) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent changed(grid, QAccessible::NameChanged);
    // A single NameChanged addressed by the row-major index makes a reader reread just that cell.
    changed.setChild(CellIndex(grid, column, row));
    QAccessible::updateAccessibility(&changed);
}

}  // namespace quorx::widgets
