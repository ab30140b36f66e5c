#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <cstddef>
#include <string_view>

#include "logic/matrix_marking.h"
#include "logic/series.h"
#include "logic/tip.h"
#include "widgets/access/covered_label_accessible.h"
#include "widgets/access/grid_annotations.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "window/u_quorx.h"
#include "window/window_assistance.h"
#include "window/window_phrases.h"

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

// The words of a matrix cell follow the tip and the draw, not the cell's
// own text: whenever the matrix repaints, which it does after every change
// of either, the cells whose state changed are announced.
class MatrixWordsWatcher : public QObject {
public:
    explicit MatrixWordsWatcher(Tform1& form) : QObject(form.sg_matrix), form_(form) {
        form.sg_matrix->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && QAccessible::isActive()) {
            const quorx::TMatrixStates states = form_.matrixStates();
            for (int number = 1; number <= quorx::kHighestNumber; ++number) {
                const auto n = static_cast<std::size_t>(number);
                if (states[n] != announced_[n]) {
                    const quorx::TMatrixCell cell = quorx::MatrixCellOf(number);
                    form_.sg_matrix->announceCellChanged(cell.column, cell.row);
                }
            }
            announced_ = states;
        }
        return false;
    }

private:
    Tform1& form_;
    quorx::TMatrixStates announced_{};
};

void Name(QWidget* widget, const QString& name, const QString& description = {}) {
    widget->setAccessibleName(name);
    if (!description.isEmpty()) {
        widget->setAccessibleDescription(description);
    }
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

void NameControlsForScreenReaders(Tform1& form) {
    Name(form.sg_tipp, QStringLiteral("Tipp"),
         QStringLiteral("Die sechs Zahlen des Tipps; Klick auf eine Zahl nimmt sie heraus, "
                        "ebenso Pfeiltasten, Pos1 und Ende für die Zahl, auf die sie gehen"));
    Name(form.sg_ziehung, QStringLiteral("Ziehung"),
         QStringLiteral("Die sechs gezogenen Zahlen der letzten Einzelziehung; Pfeiltasten "
                        "gehen von Zahl zu Zahl"));
    Name(form.e_zusatz, QStringLiteral("Zusatzzahl"),
         QStringLiteral("Die Zusatzzahl der letzten Einzelziehung"));
    Name(form.se_oft, QStringLiteral("Anzahl der Ziehungen"),
         QStringLiteral("Wie oft Start zieht, 1 bis %1; Pfeil hoch und runter oder die "
                        "Knöpfe am Rand zählen um 1")
             .arg(quorx::kMaxDrawCount));
    Name(form.clb, QStringLiteral("Ziehen bis"),
         QStringLiteral("Trefferklasse, bei der eine Serie zum ersten Mal anhält; Pfeiltasten "
                        "wählen eine, Leertaste oder Klick auf das Kästchen hakt sie an oder ab"));
    Name(form.sg_matrix, QStringLiteral("Zahlenfeld"),
         QStringLiteral("Die Zahlen 1 bis 49; Klick auf eine Zahl nimmt sie in den Tipp, ebenso "
                        "Pfeiltasten, Bild und Pos1 für die Zahl, auf die sie gehen"));
    Name(form.sg_ausgabe, QStringLiteral("Ergebnistabelle"),
         QStringLiteral("Wie oft jede Trefferklasse in der letzten Serie vorkam, mit Anteil; "
                        "Pfeiltasten gehen von Zelle zu Zelle, Strg+C kopiert die Tabelle"));
    Name(form.pgb, QStringLiteral("Fortschritt der Serie"));
    // Seen only while a run hides the matrix, and read only then.
    quorx::widgets::ReadAsHiddenWhileCovered(form.l_loading, form.sg_matrix);
    form.Label2->setAccessibleDescription(QStringLiteral("Ergebnis der letzten Ziehung"));
    // The buttons read as their captions.
    form.Button1->setAccessibleDescription(QStringLiteral("Über dieses Programm"));
    form.b_zufall->setAccessibleDescription(QStringLiteral("Sechs zufällige Zahlen als Tipp"));
    form.b_start->setAccessibleDescription(QStringLiteral("Zieht, so oft eingestellt ist"));
    form.b_neu->setAccessibleDescription(QStringLiteral("Setzt alles zurück"));
    form.b_close->setAccessibleDescription(QStringLiteral("Beendet das Programm"));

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
