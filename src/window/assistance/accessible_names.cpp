/*
 * Sets the names and descriptions that screen readers speak for the main form's controls.
 * NameControlsForScreenReaders labels each control once. It also adds a per-item description
 * callback to the stop-target check list and gives the loading label a reading tied to the number
 * matrix it covers. The buttons keep their captions as names and get descriptions only.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "logic/series.h"
#include "widgets/access/check_list_box_accessible.h"
#include "widgets/access/covered_label_accessible.h"
#include "widgets/access/spin_edit_accessible.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "window/assistance/assistance.h"
#include "window/assistance/phrases.h"
#include "window/u_quorx.h"

namespace {

// The description is optional; an empty one leaves any existing description in place rather than
// clearing it.
void Name(QWidget* widget, const QString& name, const QString& description = {}) {
    widget->setAccessibleName(name);
    if (!description.isEmpty()) {
        widget->setAccessibleDescription(description);
    }
}

// Each stop target says its place in the list, and the list's name, which
// a screen reader says of a check box only as the focus enters the list;
// entering the list also says how its keys work.
void DescribeStopTargets(quorx::widgets::CheckListBox& list) {
    // The callback captures the list by reference and reads its count, name and description each
    // time it is asked, so it must not outlive the list. A negative index stands for no chosen
    // item and yields the count followed by the list's description.
    quorx::widgets::SetItemDescription(&list, [&list](int index) {
        if (index < 0) {
            return QStringLiteral("%1 Trefferklassen, keine gewählt. %2")
                .arg(list.count())
                .arg(list.accessibleDescription());
        }
        // Places are one-based: index 0 in a list of 4 named "X" reads "1 von 4 in X".
        const QString place = QStringLiteral("%1 von %2 in %3")
                                  .arg(index + 1)
                                  .arg(list.count())
                                  .arg(list.accessibleName());
        // The key help is appended only while focus is entering the list, so moving within it
        // speaks just the place.
        return list.isFocusEntry() ? place + QStringLiteral(". ") + list.accessibleDescription()
                                   : place;
    });
}

}  // namespace

void NameControlsForScreenReaders(Tform1& form) {
    Name(form.sg_tipp, QStringLiteral("Tipp"),
         QStringLiteral("Pfeiltasten, Pos1, Ende und Klick nehmen die Zahl aus dem Tipp, auf die "
                        "sie gehen; Strg+C kopiert den Tipp"));
    Name(form.sg_ziehung, QStringLiteral("Ziehung"),
         QStringLiteral("Die sechs gezogenen Zahlen der letzten Einzelziehung; Pfeiltasten gehen "
                        "von Zahl zu Zahl, Strg+C kopiert sie"));
    Name(form.e_zusatz, QStringLiteral("Zusatzzahl"),
         QStringLiteral("Die Zusatzzahl der letzten Einzelziehung"));
    Name(form.se_oft, QStringLiteral("Anzahl der Ziehungen"),
         QStringLiteral("Wie oft Start zieht, 1 bis %1; Pfeil hoch und runter oder die "
                        "Knöpfe am Rand zählen um 1")
             .arg(quorx::kMaxDrawCount));
    // Gives the spin edit its own reading for when its field is empty, built from the form.
    quorx::widgets::SetEmptyDescription(form.se_oft, EmptyCountPhrase(form));
    Name(form.clb, QStringLiteral("Ziehen bis"),
         QStringLiteral("Trefferklasse, bei der eine Serie zum ersten Mal anhält; Pfeiltasten "
                        "wählen eine, Leertaste oder Klick auf das Kästchen hakt sie an oder ab"));
    // Adds per-item descriptions on top of the list-wide name and description set just above.
    DescribeStopTargets(*form.clb);
    Name(form.sg_matrix, QStringLiteral("Zahlenfeld"),
         QStringLiteral("Die Zahlen 1 bis 49; Pfeiltasten, Bild, Pos1, Ende und Klick nehmen die "
                        "Zahl in den Tipp, auf die sie gehen"));
    Name(form.sg_ausgabe, QStringLiteral("Ergebnistabelle"),
         QStringLiteral("Wie oft jede Trefferklasse vorkam, mit Anteil; Pfeiltasten gehen von "
                        "Zelle zu Zelle, Strg+C kopiert die Tabelle"));
    Name(form.pgb, QStringLiteral("Fortschritt der Serie"));
    // Seen only while a run hides the matrix, and read only then.
    quorx::widgets::ReadAsHiddenWhileCovered(form.l_loading, form.sg_matrix);
    // Label2 gets a description only; its name is left as it is.
    form.Label2->setAccessibleDescription(QStringLiteral("Ergebnis der letzten Ziehung"));
    // The buttons read as their captions.
    form.Button1->setAccessibleDescription(QStringLiteral("Über dieses Programm"));
    form.b_zufall->setAccessibleDescription(QStringLiteral("Sechs zufällige Zahlen als Tipp"));
    form.b_start->setAccessibleDescription(QStringLiteral("Zieht, so oft eingestellt ist"));
    form.b_neu->setAccessibleDescription(QStringLiteral("Setzt alles zurück"));
    form.b_close->setAccessibleDescription(QStringLiteral("Beendet das Programm"));
}
