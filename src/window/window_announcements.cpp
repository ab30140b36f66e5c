#include <QPushButton>

#include "widgets/access/announcement.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "window/u_quorx.h"
#include "window/window_assistance.h"
#include "window/window_phrases.h"

namespace {

// After a Start: the single draw, or that the series has ended and how
// many draws it made. The draw row is filled exactly after a single draw.
QString RunPhrase(const Tform1& form) {
    if (!form.sg_ziehung->cell(0, 0).isEmpty() || !form.lastSeries()) {
        return DrawPhrase(form);
    }
    return QStringLiteral("Serie beendet: %1 Ziehungen, Ergebnis in der Ergebnistabelle")
        .arg(form.lastSeries()->drawsPerformed);
}

// A stop target checked or unchecked; the draw count's availability only
// when it changed, since the target itself Orca reads from the list.
class CountAvailability : public QObject {
public:
    explicit CountAvailability(Tform1& form) : QObject(&form), form_(form) { remember(); }

    void remember() { wasEnabled_ = form_.se_oft->isEnabled(); }

    void toggled(int index) {
        const bool enabled = form_.se_oft->isEnabled();
        if (enabled == wasEnabled_) {
            return;
        }
        wasEnabled_ = enabled;
        quorx::widgets::Announce(
            &form_, QStringLiteral("%1 %2, Anzahl der Ziehungen %3")
                        .arg(form_.clb->itemText(index),
                             form_.clb->isChecked(index) ? QStringLiteral("ausgewählt")
                                                         : QStringLiteral("nicht ausgewählt"),
                             enabled ? QStringLiteral("wieder verfügbar")
                                     : QStringLiteral("nicht verfügbar")));
    }

private:
    Tform1& form_;
    bool wasEnabled_ = true;
};

}  // namespace

// Connected after the window's own handlers, so that each runs once the
// command is done and says what it did.
void AnnounceCommandsToScreenReaders(Tform1& form) {
    using quorx::widgets::Announce;
    QObject::connect(form.b_zufall, &QPushButton::clicked, &form, [&form] {
        Announce(&form, QStringLiteral("Neuer %1, %2").arg(TipPhrase(form), StartPhrase(form)));
    });
    QObject::connect(form.b_start, &QPushButton::clicked, &form,
                     [&form] { Announce(&form, RunPhrase(form)); });
    auto* count = new CountAvailability(form);
    QObject::connect(form.b_neu, &QPushButton::clicked, &form, [&form, count] {
        count->remember();
        Announce(
            &form,
            QStringLiteral("Alles zurückgesetzt: %1, %2").arg(TipPhrase(form), StartPhrase(form)));
    });
    QObject::connect(form.clb, &quorx::widgets::CheckListBox::clickCheck, count,
                     [count](int index) { count->toggled(index); });
}
