#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <string_view>

#include "logic/matrix_marking.h"
#include "logic/series.h"
#include "widgets/accessibility.h"
#include "widgets/check_list_box.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"
#include "window/u_quorx.h"
#include "window/window_assistance.h"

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
                    quorx::widgets::AnnounceCellChanged(form_.sg_matrix, cell.column, cell.row);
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

}  // namespace

void NameControlsForScreenReaders(Tform1& form) {
    Name(form.sg_tipp, QStringLiteral("Tipp"),
         QStringLiteral("Die sechs Zahlen des Tipps; Klick auf eine Zahl nimmt sie heraus"));
    Name(form.sg_ziehung, QStringLiteral("Ziehung"),
         QStringLiteral("Die sechs gezogenen Zahlen der letzten Einzelziehung"));
    Name(form.e_zusatz, QStringLiteral("Zusatzzahl"),
         QStringLiteral("Die Zusatzzahl der letzten Einzelziehung"));
    Name(form.se_oft, QStringLiteral("Anzahl der Ziehungen"),
         QStringLiteral("Wie oft Start zieht, 1 bis %1").arg(quorx::kMaxDrawCount));
    Name(form.clb, QStringLiteral("Ziehen bis"),
         QStringLiteral("Trefferklasse, bei der eine Serie zum ersten Mal anhält"));
    Name(form.sg_matrix, QStringLiteral("Zahlenfeld"),
         QStringLiteral("Die Zahlen 1 bis 49; Klick auf eine Zahl nimmt sie in den Tipp"));
    Name(form.sg_ausgabe, QStringLiteral("Ergebnistabelle"),
         QStringLiteral("Wie oft jede Trefferklasse in der letzten Serie vorkam, mit Anteil"));
    Name(form.pgb, QStringLiteral("Fortschritt der Serie"));
    // The labels read as their own texts; the one behind the matrix says
    // in German what its English text means.
    Name(form.l_loading, QStringLiteral("Ziehungen laufen"));
    form.Label2->setAccessibleDescription(QStringLiteral("Ergebnis der letzten Ziehung"));
    // The buttons read as their captions.
    form.Button1->setAccessibleDescription(QStringLiteral("Über dieses Programm"));
    form.b_zufall->setAccessibleDescription(QStringLiteral("Sechs zufällige Zahlen als Tipp"));
    form.b_start->setAccessibleDescription(QStringLiteral("Zieht, so oft eingestellt ist"));
    form.b_neu->setAccessibleDescription(QStringLiteral("Setzt alles zurück"));
    form.b_close->setAccessibleDescription(QStringLiteral("Beendet das Programm"));

    quorx::widgets::SetCellDescription(form.sg_matrix, [&form](int column, int row) {
        const int number = quorx::MatrixNumber(column, row);
        return StateWords(form.matrixStates()[static_cast<std::size_t>(number)]);
    });
    new MatrixWordsWatcher(form);
}
