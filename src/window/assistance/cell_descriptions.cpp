#include <QStringList>
#include <cstddef>

#include "logic/matrix_marking.h"
#include "logic/number_matrix.h"
#include "logic/tip.h"
#include "widgets/access/grid_annotations.h"
#include "widgets/controls/string_grid.h"
#include "window/assistance/assistance.h"
#include "window/assistance/matrix_words_watcher.h"
#include "window/assistance/phrases.h"
#include "window/u_quorx.h"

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

// What a matrix cell adds after its number: what choosing it did to the
// tip. With the tip empty it also says how to fill it.
QString MatrixCellDescription(const Tform1& form, int number) {
    const quorx::TTip tip = form.tip();
    const int count = quorx::TipCount(tip);
    if (count == 0) {
        return QStringLiteral(
                   "%1 nicht im Tipp, Tipp leer. Pfeiltasten oder Klick nehmen die "
                   "erreichte Zahl in den Tipp")
            .arg(number);
    }
    QString said = QStringLiteral("%1 %2, %3 von %4")
                       .arg(number)
                       .arg(quorx::TipMarks(tip).IsMarked(number) ? QStringLiteral("im Tipp")
                                                                  : QStringLiteral("nicht im Tipp"))
                       .arg(count)
                       .arg(quorx::kTipSlots);
    if (count == quorx::kTipSlots) {
        said += QStringLiteral(", ") + StartPhrase(form);
    }
    return said;
}

// What a tip cell adds after its number: the whole tip and whether "Start"
// can be pressed, so that the row reads without a key that removes one.
QString TipCellDescription(const Tform1& form) {
    return QStringLiteral("%1, %2 von %3, %4")
        .arg(TipPhrase(form))
        .arg(quorx::TipCount(form.tip()))
        .arg(quorx::kTipSlots)
        .arg(StartPhrase(form));
}

}  // namespace

void DescribeCellsForScreenReaders(Tform1& form) {
    quorx::widgets::SetCellWords(form.sg_matrix, [&form](int column, int row) {
        const int number = quorx::MatrixNumber(column, row);
        return StateWords(form.matrixStates()[static_cast<std::size_t>(number)]);
    });
    quorx::widgets::SetCellDescription(form.sg_matrix, [&form](int column, int row) {
        return MatrixCellDescription(form, quorx::MatrixNumber(column, row));
    });
    new MatrixWordsWatcher(form);
    quorx::widgets::SetCellDescription(form.sg_tipp,
                                       [&form](int, int) { return TipCellDescription(form); });
    quorx::widgets::SetCellDescription(form.sg_ziehung,
                                       [&form](int, int) { return DrawPhrase(form); });

    // The labels in the first column head the rows; every count and share
    // also says its row and column, which a screen reader reading whole rows
    // leaves out.
    const QStringList columns = {QString(), QStringLiteral("Anzahl"), QStringLiteral("Anteil")};
    quorx::widgets::SetRowHeaderColumn(form.sg_ausgabe, 0);
    quorx::widgets::SetColumnHeaders(form.sg_ausgabe, columns);
    quorx::widgets::SetCellDescription(form.sg_ausgabe, [&form, columns](int column, int row) {
        if (column == 0) {
            return QString();
        }
        return form.sg_ausgabe->cell(0, row) + QStringLiteral(", ") + columns.value(column);
    });
}
