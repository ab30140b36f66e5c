/*
 * Builds the German sentences spoken about the tip, the draw and the result table. Each is read
 * afresh from what the window's rows, label, fields and buttons show at the call, so nothing is
 * cached and the order of updates elsewhere decides what is said. Sentences joins such parts for
 * one control.
 */
#include "window/assistance/phrases.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "logic/tip.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "window/u_quorx.h"

namespace {

// The texts of the draw row's cells that show something.
QStringList RowNumbers(const quorx::widgets::StringGrid& row) {
    QStringList numbers;
    for (int column = 0; column < row.columnCount(); ++column) {
        // Cells with empty text are skipped; any other text is kept as shown, not parsed as a
        // number.
        if (const QString text = row.cell(column, 0); !text.isEmpty()) {
            numbers << text;
        }
    }
    return numbers;
}

}  // namespace

QString TipPhrase(const Tform1& form) {
    QStringList numbers;
    for (const int number : form.tip()) {
        // Empty slots are left out, so the list holds only chosen numbers, in slot order.
        if (number != quorx::kEmptySlot) {
            numbers << QString::number(number);
        }
    }
    if (numbers.isEmpty()) {
        return QStringLiteral("Tipp leer");
    }
    return QStringLiteral("Tipp: ") + numbers.join(QStringLiteral(", "));
}

QString StartPhrase(const Tform1& form) {
    return form.b_start->isEnabled() ? QStringLiteral("Start bereit")
                                     : QStringLiteral("Start gesperrt");
}

QString EmptyCountPhrase(const Tform1& form) {
    // The minimum is read at each call, so the phrase follows any change of the field's range.
    return QStringLiteral("leer, zählt als %1").arg(form.se_oft->minimum());
}

QString TipFillPhrase(const Tform1& form) {
    return QStringLiteral("%1 von %2, %3")
        .arg(quorx::TipCount(form.tip()))
        .arg(quorx::kTipSlots)
        .arg(StartPhrase(form));
}

QString DrawPhrase(const Tform1& form) {
    const QStringList numbers = RowNumbers(*form.sg_ziehung);
    if (numbers.isEmpty()) {
        return QStringLiteral("Keine Einzelziehung");
    }
    return QStringLiteral("%1, gezogen %2, Zusatzzahl %3")
        .arg(form.Label2->text(), numbers.join(QStringLiteral(", ")), form.e_zusatz->text());
}

QString DrawOutcomePhrase(const Tform1& form) {
    // Emptiness is judged by the draw row alone; the label and the supplementary field are not
    // checked.
    if (RowNumbers(*form.sg_ziehung).isEmpty()) {
        return QStringLiteral("Keine Einzelziehung");
    }
    return QStringLiteral("%1, Zusatzzahl %2").arg(form.Label2->text(), form.e_zusatz->text());
}

QString SeriesPhrase(const Tform1& form) {
    const auto& series = form.lastSeries();
    if (!series) {
        return QStringLiteral("Noch keine Serie");
    }
    QString said =
        QStringLiteral("Ergebnis der letzten Serie mit %1 Ziehungen").arg(series->drawsPerformed);
    // The compact window ends above the table.
    if (!form.rect().intersects(form.sg_ausgabe->geometry())) {
        said += QStringLiteral(", zurzeit nicht zu sehen");
    }
    return said;
}

QString Sentences(const QStringList& parts) {
    QStringList said = parts;
    // Every empty part is dropped, so {"a", "", "b"} gives "a. b" with no doubled separator.
    said.removeAll(QString());
    return said.join(QStringLiteral(". "));
}
