#include "widgets/string_grid_accessible.h"

#include <QAccessible>
#include <QWidget>
#include <cstddef>
#include <utility>

#include "widgets/accessibility.h"
#include "widgets/accessible_events.h"
#include "widgets/string_grid.h"
#include "widgets/sunken_frame.h"

namespace quorx::widgets {

namespace {

const QString kDescriptionHolderName = QStringLiteral("quorx_cell_description");

// Carries the owner's words for the cells, a child of the grid so that it
// lives exactly as long.
class CellDescriptionHolder : public QObject {
public:
    CellDescriptionHolder(StringGrid* grid, CellDescription describe)
        : QObject(grid), describe_(std::move(describe)) {
        setObjectName(kDescriptionHolderName);
    }

    QString describe(int column, int row) const {
        return describe_ ? describe_(column, row) : QString();
    }

private:
    CellDescription describe_;
};

const CellDescriptionHolder* DescriptionHolder(const StringGrid* grid) {
    return dynamic_cast<const CellDescriptionHolder*>(
        grid->findChild<QObject*>(kDescriptionHolderName, Qt::FindDirectChildrenOnly));
}

int CellIndex(const StringGrid* grid, int column, int row) {
    return row * grid->columnCount() + column;
}

}  // namespace

void SetCellDescription(StringGrid* grid, CellDescription describe) {
    delete DescriptionHolder(grid);
    new CellDescriptionHolder(grid, std::move(describe));
}

void AnnounceCellChanged(StringGrid* grid, int column, int row) {
    AnnounceCellText(grid, column, row);
}

// --- the table ---------------------------------------------------------

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table),
      cellIds_(static_cast<std::size_t>(grid->columnCount() * grid->rowCount()), 0) {}

StringGridAccessible::~StringGridAccessible() {
    for (const QAccessible::Id id : cellIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

StringGrid* StringGridAccessible::grid() const {
    return static_cast<StringGrid*>(widget());
}

int StringGridAccessible::childCount() const {
    return static_cast<int>(cellIds_.size());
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
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        const int columns = grid()->columnCount();
        id = QAccessible::registerAccessibleInterface(
            new StringGridCellAccessible(grid(), index % columns, index / columns));
    }
    return QAccessible::accessibleInterface(id);
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || child->parent() != this) {
        return -1;
    }
    return CellIndex(grid(), cell->columnIndex(), cell->rowIndex());
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    if (column < 0 || column >= grid()->columnCount() || row < 0 || row >= grid()->rowCount()) {
        return nullptr;
    }
    return child(CellIndex(grid(), column, row));
}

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

QAccessibleInterface* StringGridAccessible::focusChild() const {
    if (!grid()->hasFocus()) {
        return nullptr;
    }
    return cellAt(grid()->currentRow(), grid()->currentColumn());
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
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
    : grid_(grid), column_(column), row_(row) {}

QAccessibleInterface* StringGridCellAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(grid_.data());
}

QWindow* StringGridCellAccessible::window() const {
    QAccessibleInterface* table = parent();
    return table ? table->window() : nullptr;
}

bool StringGridCellAccessible::isCurrent() const {
    const StringGrid* const grid = grid_.data();
    return grid != nullptr && grid->currentColumn() == column_ && grid->currentRow() == row_;
}

QString StringGridCellAccessible::words() const {
    const StringGrid* const grid = grid_.data();
    const CellDescriptionHolder* holder = grid != nullptr ? DescriptionHolder(grid) : nullptr;
    return holder != nullptr ? holder->describe(column_, row_) : QString();
}

QString StringGridCellAccessible::text(QAccessible::Text type) const {
    const StringGrid* const grid = grid_.data();
    if (grid == nullptr) {
        return {};
    }
    QString own = grid->cell(column_, row_);
    switch (type) {
        case QAccessible::Name: {
            const QString extra = words();
            if (extra.isEmpty()) {
                return own;
            }
            return own.isEmpty() ? extra : own + QStringLiteral(", ") + extra;
        }
        case QAccessible::Description:
            return words();
        case QAccessible::Value:
            return own;
        default:
            return {};
    }
}

QRect StringGridCellAccessible::rect() const {
    const StringGrid* const grid = grid_.data();
    if (grid == nullptr) {
        return {};
    }
    const QRect local = grid->cellRect(column_, row_);
    return {grid->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State StringGridCellAccessible::state() const {
    QAccessible::State state;
    const StringGrid* const grid = grid_.data();
    if (grid == nullptr) {
        state.invalid = true;
        return state;
    }
    const bool current = grid->currentColumn() == column_ && grid->currentRow() == row_;
    state.selectable = true;
    state.focusable = true;
    state.selected = current;
    state.focused = current && grid->hasFocus();
    // Scrolled out of the grid's client area, or the grid itself hidden.
    const QRect inner = grid->rect().adjusted(kSunkenFrameWidth, kSunkenFrameWidth,
                                              -kSunkenFrameWidth, -kSunkenFrameWidth);
    if (!inner.intersects(grid->cellRect(column_, row_))) {
        state.offscreen = true;
    }
    if (!grid->isVisible()) {
        state.invisible = true;
    }
    return state;
}

bool StringGridCellAccessible::isSelected() const {
    return isCurrent();
}

void* StringGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

// --- events ------------------------------------------------------------

void AnnounceCurrentCell(StringGrid* grid) {
    if (!QAccessible::isActive()) {
        return;
    }
    const int index = CellIndex(grid, grid->currentColumn(), grid->currentRow());
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(grid, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

void AnnounceCellText(StringGrid* grid, int column, int row) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent changed(grid, QAccessible::NameChanged);
    changed.setChild(CellIndex(grid, column, row));
    QAccessible::updateAccessibility(&changed);
}

}  // namespace quorx::widgets
