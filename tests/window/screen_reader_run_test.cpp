// A screen reader's actions and values that reach the window while a run
// blocks it, as Qt's bridge delivers them: posted for the event loop, run
// once it runs again. Like the clicks and keys of that time they count for
// nothing, on every control; after the run the same call works again.
#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "support/window_driver.h"
#include "widgets/access/accessibility.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

namespace {

using Call = std::function<void(Tform1&)>;

QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void Act(QAccessibleInterface* interface, const QString& action) {
    QAccessibleActionInterface* const actions =
        interface != nullptr ? interface->actionInterface() : nullptr;
    QVERIFY(actions != nullptr);
    actions->doAction(action);
}

void Press(QPushButton* button) {
    Act(Interface(button), QAccessibleActionInterface::pressAction());
}

// What the calls could change, besides a run of their own.
struct Seen {
    int starts;
    QStringList tip;
    int count;
    bool stopTarget;
    bool drawRowFocused;
    bool operator==(const Seen&) const = default;
};

Seen Look(Tform1& form, const QSignalSpy& starts) {
    return {static_cast<int>(starts.size()), WindowDriver::rowTexts(form.sg_tipp),
            form.se_oft->value(), form.clb->isChecked(0), form.sg_ziehung->hasFocus()};
}

// What a press from a screen reader leads to: Qt's buttons click a moment
// after it.
void LetAPressClick() {
    QTest::qWait(250);
}

}  // namespace

Q_DECLARE_METATYPE(Call)

class ScreenReaderRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quorx::widgets::InstallAccessibility(); }

    void callsQueuedDuringARunCountForNothing_data() {
        QTest::addColumn<Call>("call");
        QTest::newRow("Start pressed") << Call([](Tform1& form) { Press(form.b_start); });
        QTest::newRow("Zufall pressed") << Call([](Tform1& form) { Press(form.b_zufall); });
        QTest::newRow("the count set") << Call([](Tform1& form) {
            QAccessibleInterface* const field = Interface(form.se_oft);
            QAccessibleValueInterface* const value =
                field != nullptr ? field->valueInterface() : nullptr;
            QVERIFY(value != nullptr);
            value->setCurrentValue(5);
        });
        QTest::newRow("a stop target toggled") << Call([](Tform1& form) {
            QAccessibleInterface* const list = Interface(form.clb);
            QVERIFY(list != nullptr);
            Act(list->child(0), QAccessibleActionInterface::toggleAction());
        });
        QTest::newRow("the draw row focused") << Call([](Tform1& form) {
            Act(Interface(form.sg_ziehung), QAccessibleActionInterface::setFocusAction());
        });
    }
    void callsQueuedDuringARunCountForNothing() {
        QFETCH(Call, call);
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(5);
        driver.click(form.b_zufall);
        const QStringList tip = WindowDriver::rowTexts(form.sg_tipp);
        const QSignalSpy starts(form.b_start, &QPushButton::clicked);
        // Queued at the run's first step, as the bridge queues a call made
        // while the window does not answer.
        bool queued = false;
        connect(form.pgb, &quorx::widgets::ProgressBar::valueChanged, this, [&] {
            if (!queued) {
                queued = true;
                QMetaObject::invokeMethod(
                    qApp, [&form, call] { call(form); }, Qt::QueuedConnection);
            }
        });
        driver.start(QStringLiteral("1000"));
        QVERIFY(queued);
        LetAPressClick();
        // As the run left the window: the click that started it, the tip,
        // the count it was started with, no stop target, the focus on Start.
        const Seen afterTheRun{1, tip, 1000, false, false};
        QVERIFY2(Look(form, starts) == afterTheRun, "the call queued during the run took effect");
        // Given now, the call does what it says.
        call(form);
        LetAPressClick();
        QVERIFY2(Look(form, starts) != afterTheRun, "the same call after the run did nothing");
    }
};

QTEST_MAIN(ScreenReaderRunTest)
#include "screen_reader_run_test.moc"
