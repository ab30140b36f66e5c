#include <QEvent>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "logic/matrix_marking.h"
#include "logic/number_matrix.h"
#include "logic/number_text.h"
#include "logic/tip.h"
#include "widgets/access/grid_annotations.h"
#include "widgets/access/row_reading.h"
#include "widgets/controls/string_grid.h"
#include "window/assistance/assistance.h"
#include "window/assistance/matrix_words_watcher.h"
#include "window/assistance/phrases.h"
#include "window/u_quorx.h"
#include "window/utf16_view.h"

using quorx::widgets::StringGrid;

namespace {

// The state names the program uses, as a screen reader says them; nothing
// for a number that is in neither the tip nor the draw.
QString StateWords(quorx::TCellState state) {
    using quorx::TCellState;
    switch (state) {
        case TCellState::Treffer:
            return QStringLiteral("Treffer");
        case TCellState::Niete:
            return QStringLiteral("Niete");
        case TCellState::Tipp:
            return QStringLiteral("Tipp");
        case TCellState::Zusatztreffer:
            return QStringLiteral("Zusatztreffer");
        case TCellState::Zusatzflop:
            return QStringLiteral("Zusatzflop");
        case TCellState::Empty:
            break;
    }
    return {};
}

// What the current cell says once the focus has just entered its grid: what
// it would say after a move, then the state of the whole, then how the
// grid's keys work (its own description).
QString OnEntry(const StringGrid& grid, const QString& cell, const QString& whole = {}) {
    return Sentences({cell, whole, grid.accessibleDescription()});
}

// What a matrix cell says after its number: what choosing it did to the tip.
QString MatrixCellDescription(const Tform1& form, int number) {
    const quorx::TTip tip = form.tip();
    if (quorx::TipCount(tip) == 0) {
        return QStringLiteral("%1 nicht im Tipp, Tipp leer").arg(number);
    }
    const bool inTip = quorx::TipMarks(tip).IsMarked(number);
    QString said = QStringLiteral("%1 %2, %3 von %4")
                       .arg(number)
                       .arg(inTip ? QStringLiteral("im Tipp") : QStringLiteral("nicht im Tipp"))
                       .arg(quorx::TipCount(tip))
                       .arg(quorx::kTipSlots);
    if (quorx::TipCount(tip) == quorx::kTipSlots) {
        said += QStringLiteral(", ") + StartPhrase(form);
    }
    return said;
}

// The number a choice in the tip row took out of the tip: each choice there
// compares the tip from just before the user's key or click with the tip
// the window's handler left. A child of the tip row.
class TipRemovals : public QObject {
public:
    explicit TipRemovals(Tform1& form) : QObject(form.sg_tipp), form_(form) {
        form.sg_tipp->installEventFilter(this);
        // After the window's handler, which has removed the number by then.
        connect(form.sg_tipp, &StringGrid::clicked, this, [this] { chosen(); });
    }

    // The number the last choice removed; none after one that removed
    // nothing, and none since the focus last came.
    std::optional<int> lastRemoved() const { return lastRemoved_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
                tipBefore_ = form_.tip();
                break;
            case QEvent::FocusIn:
                lastRemoved_.reset();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void chosen() {
        lastRemoved_.reset();
        const quorx::TNumberMarks now = quorx::TipMarks(form_.tip());
        for (const int number : tipBefore_) {
            if (number != quorx::kEmptySlot && !now.IsMarked(number)) {
                lastRemoved_ = number;
            }
        }
    }

    Tform1& form_;
    quorx::TTip tipBefore_{};
    std::optional<int> lastRemoved_;
};

// What a tip cell says after its number. Entering the row: how full the tip
// is, with its numbers unless the screen reader has just read the row, and
// how the keys work; after a choice: the number it removed and the tip left.
QString TipCellDescription(const Tform1& form, const TipRemovals& removals, int column) {
    const StringGrid& row = *form.sg_tipp;
    const bool entering = row.isFocusEntry();
    if (quorx::TipCount(form.tip()) == 0) {
        return entering
                   ? QStringLiteral("Tipp leer; Zahlen kommen aus dem Zahlenfeld oder mit Zufall")
                   : TipPhrase(form);
    }
    const QString tip = TipPhrase(form) + QStringLiteral(", ") + TipFillPhrase(form);
    if (entering) {
        return OnEntry(row, quorx::widgets::ReadsRowOnEntry(&row) ? TipFillPhrase(form) : tip);
    }
    // The cell the move came to, empty when it held the last number.
    QString here = row.cell(column, 0).isEmpty() ? QStringLiteral("leer, ") + tip : tip;
    if (const auto removed = removals.lastRemoved()) {
        return QStringLiteral("%1 aus dem Tipp, %2").arg(*removed).arg(here);
    }
    return here;
}

// What a draw cell says after its number. Entering the row: the draw, its
// numbers left out where the screen reader has just read them, and how the
// keys work; a move says the number alone, with its words.
QString DrawCellDescription(const Tform1& form) {
    const StringGrid& row = *form.sg_ziehung;
    const bool entering = row.isFocusEntry();
    if (row.cell(0, 0).isEmpty()) {
        return entering ? DrawPhrase(form) + QStringLiteral("; Start mit Anzahl 1 zieht eine")
                        : DrawPhrase(form);
    }
    if (!entering) {
        return {};
    }
    return OnEntry(
        row, quorx::widgets::ReadsRowOnEntry(&row) ? DrawOutcomePhrase(form) : DrawPhrase(form));
}

// A drawn number's words: a hit or a miss of the tip shown now, as the
// matrix marks it.
QString DrawCellWords(const Tform1& form, int column) {
    const QString text = form.sg_ziehung->cell(column, 0);
    const auto number = quorx::ReadLotteryNumber(Utf16View(text));
    if (!number) {
        return {};
    }
    return StateWords(form.matrixStates()[static_cast<std::size_t>(*number)]);
}

}  // namespace

void DescribeCellsForScreenReaders(Tform1& form) {
    StringGrid& matrix = *form.sg_matrix;
    quorx::widgets::SetCellWords(&matrix, [&form](int column, int row) {
        const int number = quorx::MatrixNumber(column, row);
        return StateWords(form.matrixStates()[static_cast<std::size_t>(number)]);
    });
    quorx::widgets::SetCellDescription(&matrix, [&form, &matrix](int column, int row) {
        const QString cell = MatrixCellDescription(form, quorx::MatrixNumber(column, row));
        return matrix.isFocusEntry() ? OnEntry(matrix, cell) : cell;
    });
    new MatrixWordsWatcher(form);

    auto* removals = new TipRemovals(form);
    quorx::widgets::SetCellDescription(form.sg_tipp, [&form, removals](int column, int) {
        return TipCellDescription(form, *removals, column);
    });
    quorx::widgets::SetCellWords(form.sg_ziehung,
                                 [&form](int column, int) { return DrawCellWords(form, column); });
    quorx::widgets::SetCellDescription(form.sg_ziehung,
                                       [&form](int, int) { return DrawCellDescription(form); });

    // The labels in the first column head the rows; every count and share
    // also says its row and column, which a screen reader reading whole rows
    // leaves out. Entering the table says whose result it holds.
    StringGrid& table = *form.sg_ausgabe;
    const QStringList columns = {QString(), QStringLiteral("Anzahl"), QStringLiteral("Anteil")};
    quorx::widgets::SetRowHeaderColumn(&table, 0);
    quorx::widgets::SetColumnHeaders(&table, columns);
    quorx::widgets::SetCellDescription(&table, [&form, &table, columns](int column, int row) {
        const QString cell =
            column == 0 ? QString()
                        : table.cell(0, row) + QStringLiteral(", ") + columns.value(column);
        return table.isFocusEntry() ? OnEntry(table, cell, SeriesPhrase(form)) : cell;
    });
}
