#include <QPushButton>

#include "widgets/access/announcement.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "window/assistance/assistance.h"
#include "window/assistance/phrases.h"
#include "window/u_quorx.h"

namespace {

// After a Start: the single draw, or that the series has ended and how
// many draws it made.
QString RunPhrase(const Tform1& form) {
    const auto& run = form.lastRun();
    if (!run || run->singleDraw) {
        return DrawPhrase(form);
    }
    return QStringLiteral("Serie beendet: %1 Ziehungen, Ergebnis in der Ergebnistabelle")
        .arg(run->result.drawsPerformed);
}

// After "Neu": everything the user may have set, as the reset left it; the
// count field said to be available again where a stop target had taken it.
QString ResetPhrase(const Tform1& form, bool countWasUnavailable) {
    return QStringLiteral("Alles zurückgesetzt: %1, %2, Ziehen bis: nichts angehakt, %3 %4")
        .arg(TipPhrase(form), StartPhrase(form),
             countWasUnavailable ? QStringLiteral("Anzahl der Ziehungen wieder verfügbar,")
                                 : QStringLiteral("Anzahl der Ziehungen"),
             form.se_oft->text());
}

// Says, when a stop target is checked or unchecked, whether that made the
// draw count available or unavailable; only then, since the target itself
// a screen reader reads from the list.
class DrawCountAvailabilityAnnouncer : public QObject {
public:
    explicit DrawCountAvailabilityAnnouncer(Tform1& form) : QObject(&form), form_(form) {
        remember();
    }

    void remember() { wasEnabled_ = form_.se_oft->isEnabled(); }
    // Whether the count was unavailable when last remembered.
    bool wasUnavailable() const { return !wasEnabled_; }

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
    auto* count = new DrawCountAvailabilityAnnouncer(form);
    QObject::connect(form.b_neu, &QPushButton::clicked, &form, [&form, count] {
        Announce(&form, ResetPhrase(form, count->wasUnavailable()));
        count->remember();
    });
    QObject::connect(form.clb, &quorx::widgets::CheckListBox::clickCheck, count,
                     [count](int index) { count->toggled(index); });
    // The field emptied shows no value, so a screen reader says none.
    QObject::connect(form.se_oft, &QLineEdit::textChanged, &form, [&form](const QString& text) {
        if (text.isEmpty() && form.se_oft->hasFocus()) {
            Announce(&form, QStringLiteral("%1 %2").arg(form.se_oft->accessibleName(),
                                                        EmptyCountPhrase(form)));
        }
    });
    // A step at a bound changes nothing, which a screen reader would not
    // tell; the value is said all the same.
    QObject::connect(form.se_oft, &quorx::widgets::SpinEdit::stepBlocked, &form, [&form] {
        const quorx::widgets::SpinEdit& field = *form.se_oft;
        Announce(&form, QStringLiteral("%1, %2").arg(field.text(),
                                                     field.value() == field.maximum()
                                                         ? QStringLiteral("größter Wert")
                                                         : QStringLiteral("kleinster Wert")));
    });
}
