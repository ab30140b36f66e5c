/*
 * Builds the short phrases a screen reader hears about the tip, the draw and Start, from what the
 * rows, hit label and supplementary box show at the moment of the call. Each row phrase goes
 * through RowNumbers, so empty cells never count.
 */
#include "window/window_phrases.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "widgets/string_grid.h"
#include "window/u_quorx.h"

namespace {

// Collects the non-empty texts of the grid's first row, left to right: cells 7, empty, 12 give 7
// and 12.
QStringList RowNumbers(const quorx::widgets::StringGrid& row) {
    QStringList numbers;
    for (int column = 0; column < row.columnCount(); ++column) {
        if (const QString text = row.cell(column, 0); !text.isEmpty()) {
            numbers << text;
        }
    }
    return numbers;
}

}  // namespace

QString TipPhrase(const Tform1& form) {
    const QStringList numbers = RowNumbers(*form.sg_tipp);
    if (numbers.isEmpty()) {
        return QStringLiteral("Tipp leer");
    }
    return QStringLiteral("Tipp: ") + numbers.join(QStringLiteral(", "));
}

int TipCount(const Tform1& form) {
    return static_cast<int>(RowNumbers(*form.sg_tipp).size());
}

bool InTip(const Tform1& form, int number) {
    // Compares texts, so it matches only a cell showing the number exactly as QString::number
    // writes it.
    return RowNumbers(*form.sg_tipp).contains(QString::number(number));
}

QString StartPhrase(const Tform1& form) {
    return form.b_start->isEnabled() ? QStringLiteral("Start bereit")
                                     : QStringLiteral("Start gesperrt");
}

QString DrawPhrase(const Tform1& form) {
    const QStringList numbers = RowNumbers(*form.sg_ziehung);
    if (numbers.isEmpty()) {
        return QStringLiteral("Keine Einzelziehung");
    }
    return QStringLiteral("%1, gezogen %2, Zusatzzahl %3")
        .arg(form.Label2->text(), numbers.join(QStringLiteral(", ")), form.e_zusatz->text());
}
