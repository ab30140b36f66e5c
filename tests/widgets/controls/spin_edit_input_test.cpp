// Characters that reach the draw-count field without a plain key press:
// Ctrl combinations whose text is an invisible format character, and text
// committed by an input method. Only what makes up a number may land.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "widgets/controls/spin_edit.h"

using quorx::widgets::SpinEdit;

class SpinEditInputTest : public QObject {
    Q_OBJECT

private slots:
    // Sets the C locale before building the field, because whether a comma is accepted depends on
    // the default locale (see the comma rows below). The field then holds "25" with the cursor at
    // its end, so accepted text appears after "25" and refused text leaves "25" unchanged.
    void init() {
        QLocale::setDefault(QLocale::c());
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 100);
        edit_ = new SpinEdit(window_.get());
        edit_->setGeometry(10, 10, 120, 23);
        edit_->setRange(1, 2147483646);
        window_->show();
        // A failed wait here fails the test. Without an active window, the field cannot take the
        // focus it needs to receive the keys.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        edit_->setFocus(Qt::OtherFocusReason);
        edit_->setText(QStringLiteral("25"));
        edit_->end(false);
    }
    void cleanup() {
        window_.reset();
        // Restores the C locale because inputMethodCommits changes the process-wide default for
        // each row. Without this, a later test could run under German.
        QLocale::setDefault(QLocale::c());
    }

    // Each row sends one Ctrl or Ctrl+Shift key and gives its event text explicitly, and every row
    // expects "25" to remain. The refused column separates the two ways of inserting nothing. A
    // format character or a letter with Ctrl emits keyRefused. Ctrl+7 is dropped silently, with no
    // signal.
    void controlCombinationsInsertNoText_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Shift: right-to-left mark")
            << int{Qt::Key_U} << ctrlShift << QStringLiteral("\u200f") << "25" << true;
        QTest::newRow("Ctrl: soft hyphen")
            << int{Qt::Key_Minus} << ctrl << QStringLiteral("\u00ad") << "25" << true;
        QTest::newRow("Ctrl+Shift: zero-width joiner")
            << int{Qt::Key_J} << ctrlShift << QStringLiteral("\u200d") << "25" << true;
        QTest::newRow("Ctrl: a letter that is no shortcut")
            << int{Qt::Key_B} << ctrl << QStringLiteral("b") << "25" << true;
        QTest::newRow("Ctrl: a digit inserts nothing")
            << int{Qt::Key_7} << ctrl << QStringLiteral("7") << "25" << false;
    }
    void controlCombinationsInsertNoText() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, keyText);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        QSignalSpy spy(edit_, &SpinEdit::keyRefused);
        // The text is passed explicitly, so the field receives the invisible character the row
        // names, whatever the key code would produce on its own.
        QTest::sendKeyEvent(QTest::Click, edit_, static_cast<Qt::Key>(key), keyText,
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit_->text(), expected);
        QCOMPARE(spy.count(), refused ? 1 : 0);
        QCOMPARE(edit_->value(), 25);
    }

    // A shortcut still acts by its key, whatever text comes with it.
    void shortcutsKeepWorking() {
        // Ctrl+A also carries a letter as its text. Unlike Ctrl+B above, it must select all and
        // must not be refused.
        QSignalSpy spy(edit_, &SpinEdit::keyRefused);
        QTest::sendKeyEvent(QTest::Click, edit_, Qt::Key_A, QStringLiteral("a"),
                            Qt::ControlModifier);
        QCOMPARE(edit_->selectedText(), QStringLiteral("25"));
        QCOMPARE(spy.count(), 0);
    }

    // A commit is accepted or refused as a whole: "3x" leaves "25", not "253". A comma is accepted
    // only under de_DE, and a lone sign is appended even though "25-" is no complete number.
    void inputMethodCommits_data() {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        QTest::newRow("digits") << "C"
                                << "34"
                                << "2534" << false;
        QTest::newRow("a sign") << "C"
                                << "-"
                                << "25-" << false;
        QTest::newRow("comma under German") << "de_DE"
                                            << ",5"
                                            << "25,5" << false;
        QTest::newRow("comma under C") << "C"
                                       << ",5"
                                       << "25" << true;
        QTest::newRow("a format character") << "C" << QStringLiteral("\u200f") << "25" << true;
        QTest::newRow("a digit and a letter") << "C"
                                              << "3x"
                                              << "25" << true;
    }
    void inputMethodCommits() {
        QFETCH(QString, localeName);
        QFETCH(QString, commit);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        // Set before the event is sent, so the field judges the comma by this row's locale.
        QLocale::setDefault(QLocale(localeName));
        QSignalSpy spy(edit_, &SpinEdit::keyRefused);
        // An event with only a commit string and no preedit text delivers finished text, as an
        // input method does when it completes a composition.
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(edit_, &event);
        QCOMPARE(edit_->text(), expected);
        QCOMPARE(spy.count(), refused ? 1 : 0);
    }

private:
    std::unique_ptr<QWidget> window_;
    SpinEdit* edit_ = nullptr;
};

QTEST_MAIN(SpinEditInputTest)
#include "spin_edit_input_test.moc"
