#include "window/assistance/phrases.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "logic/tip.h"
#include "widgets/controls/string_grid.h"
#include "window/u_quorx.h"

namespace {

// The texts of the draw row's cells that show something.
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
    QStringList numbers;
    for (const int number : form.tip()) {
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

QString DrawPhrase(const Tform1& form) {
    const QStringList numbers = RowNumbers(*form.sg_ziehung);
    if (numbers.isEmpty()) {
        return QStringLiteral("Keine Einzelziehung");
    }
    return QStringLiteral("%1, gezogen %2, Zusatzzahl %3")
        .arg(form.Label2->text(), numbers.join(QStringLiteral(", ")), form.e_zusatz->text());
}
