// Thousands of random user actions on random controls, with the window's
// rules checked after every single one. A failure names the seed and the
// action that broke a rule; QUORX_STORM_SEED and QUORX_STORM_EVENTS repeat
// or lengthen a run.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <random>

#include "logic/matrix_marking.h"
#include "logic/number_text.h"
#include "logic/random.h"
#include "logic/series.h"
#include "support/colours.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "window/utf16_view.h"

using quorx::widgets::StringGrid;

namespace {

using quorx::test::ColourOf;

// The items whose first hit may take millions of draws ("6 Richtige",
// "5 Richtige + Zz.") are left alone, so that every Start stays short.
constexpr std::array<int, 5> kFastTargets = {0, 1, 2, 4, 5};

// Storm picks one random action per act() call, drives the window through the WindowDriver, and
// tracks the height the window should then have; BrokenRule reads that height after each action.
class Storm {
public:
    // The seed feeds only this object's generator. The form's own random source is seeded by the
    // test and reseeded from this generator after each Neu.
    Storm(WindowDriver& driver, std::uint32_t seed)
        : driver_(driver), form_(driver.form()), random_(seed) {}

    // Effect: performs one random action; returns what it did.
    QString act() {
        // pick(16) yields 0 to 15. Matrix clicks, keys, target presses and Start each own two of
        // the sixteen values and the other actions one each, so 15 falls to the default, the about
        // box.
        switch (pick(16)) {
            case 0:
            case 1:
                return clickCell(form_.sg_matrix, "matrix");
            case 2:
                return clickCell(form_.sg_tipp, "tip row");
            case 3:
                return dragInMatrix();
            case 4:
                return doubleClick();
            case 5:
            case 6:
                return key();
            case 7:
                return wheel();
            case 8:
                return typeCount();
            case 9:
            case 10:
                return pressTarget();
            case 11:
                driver_.click(form_.b_zufall);
                return "Zufall";
            case 12:
                driver_.click(form_.b_neu);
                // After Neu the window is expected back at its compact height, the same value
                // expectedHeight_ starts with.
                expectedHeight_ = Tform1::kCompactHeight;
                // The form's draws after Neu are seeded from the storm's own generator, so they
                // still follow from the run's one seed.
                form_.random().Seed(random_());
                return "Neu";
            case 13:
            case 14:
                return start();
            default:
                return about();
        }
    }

    // This value is assigned only on Neu, by click or by key, and in start().
    int expectedHeight() const { return expectedHeight_; }

private:
    // The remainder of the mt19937 output gives 0 to n-1, so n must be above zero.
    int pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    // Column and row are drawn from the grid's current size, so the logged cell always exists in
    // that grid.
    QString clickCell(StringGrid* grid, const char* name) {
        const int c = pick(grid->columnCount());
        const int r = pick(grid->rowCount());
        WindowDriver::clickCell(grid, c, r);
        return QStringLiteral("click %1 cell %2,%3").arg(name).arg(c).arg(r);
    }

    QString dragInMatrix() {
        StringGrid* grid = form_.sg_matrix;
        // pick(7) keeps the pressed cell within columns and rows 0 to 6.
        const QPoint from = WindowDriver::cellCentre(grid, pick(7), pick(7));
        // Sometimes released outside the matrix, after the autoscroll has run a little.
        const QPoint to(pick(grid->width() + 80) - 40, pick(grid->height() + 80) - 40);
        QTest::mousePress(grid, Qt::LeftButton, {}, from);
        QTest::mouseMove(grid, to);
        if (!grid->rect().contains(to)) {
            // pick(3) gives a wait of 0, 60 or 120 ms; with 0 the release comes at once.
            QTest::qWait(pick(3) * 60);
        }
        QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
        return QStringLiteral("drag in matrix from %1,%2 to %3,%4")
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y());
    }

    QString doubleClick() {
        // Half the time the matrix, otherwise the tip row; the log names whichever was chosen.
        StringGrid* grid = pick(2) == 0 ? form_.sg_matrix : form_.sg_tipp;
        const int c = pick(grid->columnCount());
        const int r = pick(grid->rowCount());
        WindowDriver::doubleClickCell(grid, c, r);
        return QStringLiteral("double click %1 cell %2,%3")
            .arg(grid == form_.sg_matrix ? "matrix" : "tip row")
            .arg(c)
            .arg(r);
    }

    QString key() {
        // Sixteen key and modifier pairs, each equally likely through pick(keys.size()), including
        // Home and End with Control and two printable keys.
        static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 16> keys = {{
            {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},
            {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::NoModifier},
            {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_Home, Qt::ControlModifier},
            {Qt::Key_End, Qt::ControlModifier},
            {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_A, Qt::NoModifier},
            {Qt::Key_5, Qt::NoModifier},
        }};
        // With no focused widget, the key goes to the form itself.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            target = &form_;
        }
        const auto& [k, modifiers] = keys[static_cast<std::size_t>(pick(keys.size()))];
        // A space or Return on a focused button would start a long series
        // with whatever count is typed; Start is pressed through start().
        if (target == form_.b_start && (k == Qt::Key_Space || k == Qt::Key_Return)) {
            return start();
        }
        // Only Space and Return reach this branch, and only on a push button. The about button is
        // routed through about() so its modal box gets closed, and the Exit button is never
        // pressed, only logged.
        if (qobject_cast<QPushButton*>(target) && (k == Qt::Key_Space || k == Qt::Key_Return)) {
            const bool neu = target == form_.b_neu;
            const bool about = target == form_.Button1;
            if (about) {
                return this->about();
            }
            if (target == form_.b_close) {
                return QStringLiteral("no key on Exit");
            }
            QTest::keyClick(target, k, modifiers);
            // A Neu pressed by key needs the same height expectation and reseeding as case 12.
            if (neu) {
                expectedHeight_ = Tform1::kCompactHeight;
                form_.random().Seed(random_());
            }
        } else {
            QTest::keyClick(target, k, modifiers);
        }
        // The log gives the key's name, the modifier flags as an integer and the class of the
        // widget that received the key.
        return QStringLiteral("key %1 (modifiers %2) on %3")
            .arg(QKeySequence(k).toString())
            .arg(static_cast<int>(modifiers))
            .arg(target->metaObject()->className());
    }

    QString wheel() {
        // Half the time the focused widget, otherwise the matrix; with no focus the matrix is used
        // as well.
        QWidget* target = pick(2) == 0 ? QApplication::focusWidget() : form_.sg_matrix;
        if (target == nullptr) {
            target = form_.sg_matrix;
        }
        // One notch, either away from or toward the user.
        const int notches = pick(2) == 0 ? 1 : -1;
        WindowDriver::wheel(target, notches);
        return QStringLiteral("wheel %1 on %2").arg(notches).arg(target->metaObject()->className());
    }

    QString typeCount() {
        // These mix valid counts, zero, a negative, a lone sign, empty text, letters, decimals and
        // values at and beyond the int range. What remains in the field is left to the spin edit.
        static const std::array<const char*, 12> texts = {
            "1", "7", "250", "0", "-3", "+", "", "1.5", "abc", "99999999999", "2147483647", "12,5"};
        const QString text =
            QString::fromLatin1(texts[static_cast<std::size_t>(pick(texts.size()))]);
        // BrokenRule requires the field to be disabled while a target is checked, so this case
        // only logs.
        if (!form_.se_oft->isEnabled()) {
            return QStringLiteral("count field disabled");
        }
        form_.se_oft->setFocus();
        // Select all followed by Delete clears the old text, so the typed text replaces it instead
        // of being inserted into it.
        form_.se_oft->selectAll();
        QTest::keyClick(form_.se_oft, Qt::Key_Delete);
        QTest::keyClicks(form_.se_oft, text);
        return QStringLiteral("type \"%1\" into the count").arg(text);
    }

    QString pressTarget() {
        quorx::widgets::CheckListBox* clb = form_.clb;
        // Only items from kFastTargets are pressed here. Setting the scroll bar to the item's
        // index scrolls it into view, as start() does for the slow ones.
        const int item = kFastTargets[static_cast<std::size_t>(pick(kFastTargets.size()))];
        clb->verticalScrollBar()->setValue(item);
        // Two presses in three hit the check box; the rest land 40 pixels right of the item's
        // centre, on its text.
        const bool onBox = pick(3) != 0;
        const QPoint p =
            onBox ? clb->checkBoxRect(item).center() : clb->itemRect(item).center() + QPoint(40, 0);
        // One in four is a double click built from press, release, a MouseButtonDblClick event and
        // release, the sequence Qt delivers in place of a second press.
        if (pick(4) == 0) {
            QMouseEvent press(QEvent::MouseButtonPress, p, clb->viewport()->mapToGlobal(p),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(clb->viewport(), &press);
            QTest::mouseRelease(clb->viewport(), Qt::LeftButton, {}, p);
            QMouseEvent twice(QEvent::MouseButtonDblClick, p, clb->viewport()->mapToGlobal(p),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(clb->viewport(), &twice);
            QTest::mouseRelease(clb->viewport(), Qt::LeftButton, {}, p);
            return QStringLiteral("double click target %1 on %2")
                .arg(item)
                .arg(onBox ? "box" : "text");
        }
        QTest::mouseClick(clb->viewport(), Qt::LeftButton, {}, p);
        return QStringLiteral("press target %1 on %2").arg(item).arg(onBox ? "box" : "text");
    }

    // Returns true at the first checked item and false for an empty list.
    bool anyTargetChecked() const {
        for (int i = 0; i < form_.clb->count(); ++i) {
            if (form_.clb->isChecked(i)) {
                return true;
            }
        }
        return false;
    }

    QString start() {
        // A disabled Start is still clicked, to exercise a click that does nothing, and the method
        // returns before the height expectation changes.
        if (!form_.b_start->isEnabled()) {
            driver_.click(form_.b_start);
            return QStringLiteral("click the disabled Start");
        }
        // A target checked from the keyboard may be one of the slow ones.
        for (const int slow : {3, 6}) {
            if (form_.clb->isChecked(slow)) {
                form_.clb->verticalScrollBar()->setValue(slow);
                QTest::mouseClick(form_.clb->viewport(), Qt::LeftButton, {},
                                  form_.clb->checkBoxRect(slow).center());
            }
        }
        const bool target = anyTargetChecked();
        // With no target the typed count decides the run's length, so a count above 300 is retyped
        // as 1 to 300; typing over the selection replaces it.
        if (!target && form_.se_oft->value() > 300) {
            form_.se_oft->setFocus();
            form_.se_oft->selectAll();
            QTest::keyClicks(form_.se_oft, QString::number(1 + pick(300)));
        }
        driver_.click(form_.b_start);
        // The height rule uses the count clamped to 1 through kMaxDrawCount. A field value of 0 or
        // below counts as 1, so with no target it expects the compact height.
        const int n = std::clamp(form_.se_oft->value(), 1, quorx::kMaxDrawCount);
        // Only a single draw without a target keeps the compact height; every other Start expects
        // the enlarged one.
        expectedHeight_ = !target && n == 1 ? Tform1::kCompactHeight : Tform1::kEnlargedHeight;
        return QStringLiteral("Start with count \"%1\"%2")
            .arg(form_.se_oft->text())
            .arg(target ? " and a target" : "");
    }

    QString about() {
        // If the click opens a modal box and runs its event loop, this zero-delay timer fires
        // inside that loop and sends Escape to whatever modal widget is active, letting the click
        // return.
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        driver_.click(form_.Button1);
        // What a window manager does when the box closes.
        QApplication::setActiveWindow(&form_);
        return QStringLiteral("about box");
    }

    // This reference and form_ point into the driver, so the driver must outlive the Storm.
    WindowDriver& driver_;
    Tform1& form_;
    std::mt19937 random_;
    // This is the height BrokenRule expects, updated by Neu and start().
    int expectedHeight_ = Tform1::kCompactHeight;
};

// Every rule the window keeps, or why it does not.
QString BrokenRule(Tform1& form, int expectedHeight) {
    // The tip row: packed, ascending, different numbers 1 to 49.
    int filled = 0;
    // Starting at 0 means the first number must be at least 1.
    int previous = 0;
    // Set by an empty cell; any number after it breaks packing. For example, "3", "", "7" fails at
    // cell 2.
    bool gap = false;
    for (int i = 0; i < 6; ++i) {
        const QString text = form.sg_tipp->cell(i, 0);
        if (text.isEmpty()) {
            gap = true;
            continue;
        }
        const auto n = quorx::ReadLotteryNumber(Utf16View(text));
        // The strict comparison enforces both ascending order and distinct numbers: 5 after 5
        // fails, and so does text that ReadLotteryNumber rejects.
        if (gap || !n || *n <= previous) {
            return QStringLiteral("tip row not packed and ascending at cell %1: \"%2\"")
                .arg(i)
                .arg(text);
        }
        previous = *n;
        ++filled;
    }
    // Start must be enabled exactly when all six cells hold numbers.
    if (form.b_start->isEnabled() != (filled == 6)) {
        return QStringLiteral("Start enabled is %1 with %2 numbers in the tip")
            .arg(form.b_start->isEnabled())
            .arg(filled);
    }
    bool checked = false;
    for (int i = 0; i < form.clb->count(); ++i) {
        checked |= form.clb->isChecked(i);
    }
    // The count field must be enabled exactly when no target is checked.
    if (form.se_oft->isEnabled() == checked) {
        return QStringLiteral("count field enabled is %1 while a target checked is %2")
            .arg(form.se_oft->isEnabled())
            .arg(checked);
    }
    // The window's outer height is compared with the Storm's expectation after the action.
    if (form.outerHeight() != expectedHeight) {
        return QStringLiteral("height %1, expected %2").arg(form.outerHeight()).arg(expectedHeight);
    }
    // Whatever the last action was, the matrix and list must be visible and the progress bar
    // hidden.
    if (!form.sg_matrix->isVisible() || !form.pgb->isHidden() || !form.clb->isVisible()) {
        return QStringLiteral("matrix, list or progress bar not back in place after a run");
    }

    // These QStrings own the text that the u16string_views point into, so they are filled first
    // and kept alive until MarkMatrix has returned; supplementary is held for the same reason.
    std::array<QString, 6> tip;
    std::array<QString, 6> draw;
    std::array<std::u16string_view, 6> tipViews;
    std::array<std::u16string_view, 6> drawViews;
    for (std::size_t i = 0; i < 6; ++i) {
        tip[i] = form.sg_tipp->cell(static_cast<int>(i), 0);
        draw[i] = form.sg_ziehung->cell(static_cast<int>(i), 0);
        tipViews[i] = Utf16View(tip[i]);
        drawViews[i] = Utf16View(draw[i]);
    }
    const QString supplementary = form.e_zusatz->text();
    // MarkMatrix derives each number's state from the tip, the draw and the supplementary number;
    // the loop below reads indexes 1 to 49.
    const quorx::TMatrixStates states =
        quorx::MarkMatrix(tipViews, drawViews, Utf16View(supplementary));
    // The colours are read back from what the matrix shows, indexed by number like the states.
    const auto colours = MatrixColours(form);
    for (int n = 1; n <= 49; ++n) {
        const QColor seen = colours[static_cast<std::size_t>(n)];
        const QColor expected = ColourOf(states[static_cast<std::size_t>(n)]);
        // The first number whose shown colour differs from ColourOf its state is reported, with
        // both colour names.
        if (seen != expected) {
            return QStringLiteral("matrix number %1 shows %2, its marking says %3")
                .arg(n)
                .arg(seen.name())
                .arg(expected.name());
        }
    }
    // An empty string means every rule held.
    return {};
}

}  // namespace

// StormTest runs one long storm and fails at the first action after which a rule no longer holds.
class StormTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfRandomActionsKeepEveryRule() {
        // qEnvironmentVariableIntValue gives 0 for text that is not a number, so an unparsable
        // seed becomes 0.
        const std::uint32_t seed =
            qEnvironmentVariableIsSet("QUORX_STORM_SEED")
                ? static_cast<std::uint32_t>(qEnvironmentVariableIntValue("QUORX_STORM_SEED"))
                : 20261215U;
        // Defaults to 3000 steps; a count of 0 or below runs no steps.
        const int events = qEnvironmentVariableIsSet("QUORX_STORM_EVENTS")
                               ? qEnvironmentVariableIntValue("QUORX_STORM_EVENTS")
                               : 3000;
        WindowDriver driver;
        // The form's generator and the storm's start from the same seed.
        driver.form().random().Seed(seed);
        Storm storm(driver, seed);
        QString history;
        for (int step = 0; step < events; ++step) {
            const QString action = storm.act();
            // Only the last 600 characters of the earlier history are kept before the new line, so
            // the failure message stays bounded; the cut may fall mid-line.
            history = QStringLiteral("%1\n  %2: %3").arg(history.right(600)).arg(step).arg(action);
            // Rules are checked after every single action, so a failure names the exact step.
            const QString broken = BrokenRule(driver.form(), storm.expectedHeight());
            if (!broken.isEmpty()) {
                // QFAIL returns from the test function, so the run stops at the first broken rule.
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3): %4\nlast actions:%5")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(action, broken, history)));
            }
        }
    }
};

// QTEST_MAIN builds the application object and runs the slots of StormTest.
QTEST_MAIN(StormTest)
#include "storm_test.moc"
