/*
 * Tests the field's number handling from several sides. value() reads the text as a plain decimal
 * int and falls back to the minimum when it cannot. setValue, the arrow keys and the embedded
 * buttons clamp to 1..2147483646, with no wrap at the int limits. Typed keys are filtered by the
 * default locale, and each refusal is reported through keyRefused. Losing focus pulls readable
 * numbers into range. Each test gets a fresh window holding the field and a second line edit that
 * starts with the focus.
 */
#include "widgets/controls/spin_edit.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <memory>

using quorx::widgets::SpinEdit;

namespace {

// The maximum is one below the largest int. This makes "2147483647" text that parses but lies
// above the range, which the step and focus-loss rows rely on.
constexpr int kMinimum = 1;
constexpr int kMaximum = 2147483646;

// Chooses whether a step is made with the Up/Down keys or by clicking the embedded tool buttons.
// Every step row runs both ways.
enum class StepInput { ArrowKey, Button };

}  // namespace

// Registers StepInput so it can be used as a QTest data column type.
Q_DECLARE_METATYPE(StepInput)

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valueReadsTheTextAsDecimalInt_data();
    void valueReadsTheTextAsDecimalInt();
    void setValueClampsToTheRange_data();
    void setValueClampsToTheRange();

    void typedKeysAreFiltered_data();
    void typedKeysAreFiltered();
    void editingShortcutsPassThrough();

    void stepsClampWithoutOverflow_data();
    void stepsClampWithoutOverflow();
    void buttonPressFocusesAndStepsWhileHeld();
    void buttonsSitInsideTheRightEdge();

    void focusLossPullsNumbersIntoRange_data();
    void focusLossPullsNumbersIntoRange();
    void disabledFieldIgnoresKeysAndButtons();

private:
    // Looks up the field's tool button by object name, "upButton" or "downButton". findChild
    // returns null when no child has that name.
    QToolButton* button(const char* name) const;

    std::unique_ptr<QWidget> window_;
    SpinEdit* edit_ = nullptr;
    QLineEdit* other_ = nullptr;
};

// The field with the window's range, and another field to move the focus to.
void SpinEditTest::init() {
    QLocale::setDefault(QLocale::c());
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 100);
    edit_ = new SpinEdit(window_.get());
    edit_->setGeometry(10, 10, 120, 23);
    edit_->setRange(kMinimum, kMaximum);
    other_ = new QLineEdit(window_.get());
    other_->setGeometry(10, 50, 120, 23);
    window_->show();
    // Here a window that never activates only produces a warning and does not fail init.
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("test window did not become active");
    }
    // The focus starts in the other field. This lets buttonPressFocusesAndStepsWhileHeld observe
    // that a button press moves focus into the field. Tests that need the field focused set the
    // focus themselves.
    other_->setFocus(Qt::OtherFocusReason);
}

void SpinEditTest::cleanup() {
    window_.reset();
    // Both widgets were children of window_ and are destroyed with it.
    edit_ = nullptr;
    other_ = nullptr;
    QLocale::setDefault(QLocale::c());
}

QToolButton* SpinEditTest::button(const char* name) const {
    return edit_->findChild<QToolButton*>(QLatin1String(name));
}

// Only an optional single sign followed by ASCII digits within int range is read. Everything else
// yields kMinimum: blanks, separators, two signs, non-ASCII digits, and overflow (e.g.
// "2147483648", one past the largest int). Readable values outside the range, such as -5, come
// back unclamped.
void SpinEditTest::valueReadsTheTextAsDecimalInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();
    QTest::newRow("digit") << "1" << 1;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("below the range") << "-5" << -5;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest int") << "2147483647" << intMax;
    QTest::newRow("smallest int") << "-2147483648" << intMin;
    QTest::newRow("empty") << "" << kMinimum;
    QTest::newRow("lone minus") << "-" << kMinimum;
    QTest::newRow("lone plus") << "+" << kMinimum;
    QTest::newRow("two signs") << "+-3" << kMinimum;
    QTest::newRow("decimal point") << "1.5" << kMinimum;
    QTest::newRow("decimal comma") << "1,5" << kMinimum;
    QTest::newRow("trailing letter") << "12a" << kMinimum;
    QTest::newRow("above int") << "2147483648" << kMinimum;
    QTest::newRow("below int") << "-2147483649" << kMinimum;
    QTest::newRow("far above int") << "99999999999999999999" << kMinimum;
    QTest::newRow("leading blank") << " 5" << kMinimum;
    QTest::newRow("trailing blank") << "5 " << kMinimum;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << kMinimum;
}

void SpinEditTest::valueReadsTheTextAsDecimalInt() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    edit_->setText(text);
    QCOMPARE(edit_->value(), expected);
    // Reading the value does not rewrite the text.
    QCOMPARE(edit_->text(), text);
}

// setValue writes the clamped value as decimal text: the smallest int becomes "1" and the largest
// becomes "2147483646".
void SpinEditTest::setValueClampsToTheRange_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inside") << 42 << "42";
    QTest::newRow("below") << 0 << "1";
    QTest::newRow("smallest int") << std::numeric_limits<int>::min() << "1";
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << "2147483646";
}

void SpinEditTest::setValueClampsToTheRange() {
    QFETCH(int, value);
    QFETCH(QString, expected);
    edit_->setValue(value);
    QCOMPARE(edit_->text(), expected);
}

// Unmodified keys sent to "12" with the cursor at its end. Digits, signs, Backspace and the
// locale's own decimal separator pass. "." is accepted under C but refused under de_DE, and ","
// the other way round. Enter and Return are refused like letters.
void SpinEditTest::typedKeysAreFiltered_data() {
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refused");
    const QString c = QStringLiteral("C");
    const QString german = QStringLiteral("de_DE");
    QTest::newRow("digit") << c << int{Qt::Key_7} << "7"
                           << "127" << false;
    QTest::newRow("plus") << c << int{Qt::Key_Plus} << "+"
                          << "12+" << false;
    QTest::newRow("minus") << c << int{Qt::Key_Minus} << "-"
                           << "12-" << false;
    QTest::newRow("point under C") << c << int{Qt::Key_Period} << "."
                                   << "12." << false;
    QTest::newRow("comma under German") << german << int{Qt::Key_Comma} << ","
                                        << "12," << false;
    QTest::newRow("backspace") << c << int{Qt::Key_Backspace} << "\b"
                               << "1" << false;
    QTest::newRow("letter") << c << int{Qt::Key_A} << "a"
                            << "12" << true;
    QTest::newRow("blank") << c << int{Qt::Key_Space} << " "
                           << "12" << true;
    QTest::newRow("enter") << c << int{Qt::Key_Enter} << "\r"
                           << "12" << true;
    QTest::newRow("return") << c << int{Qt::Key_Return} << "\r"
                            << "12" << true;
    QTest::newRow("comma under C") << c << int{Qt::Key_Comma} << ","
                                   << "12" << true;
    QTest::newRow("point under German") << german << int{Qt::Key_Period} << "."
                                        << "12" << true;
    QTest::newRow("other punctuation") << c << int{Qt::Key_Slash} << "/"
                                       << "12" << true;
    QTest::newRow("non-ASCII letter")
        << c << int{Qt::Key_Adiaeresis} << QString::fromUtf8("\u00e4") << "12" << true;
}

void SpinEditTest::typedKeysAreFiltered() {
    QFETCH(QString, localeName);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    QLocale::setDefault(QLocale(localeName));
    edit_->setText(QStringLiteral("12"));
    edit_->setFocus(Qt::OtherFocusReason);
    // Moves the cursor to the end without selecting anything, so a key appends and Backspace
    // removes the "2".
    edit_->end(false);
    QSignalSpy spy(edit_, &SpinEdit::keyRefused);

    QTest::sendKeyEvent(QTest::Click, edit_, static_cast<Qt::Key>(key), keyText, Qt::NoModifier);
    QCOMPARE(edit_->text(), expected);
    QCOMPARE(spy.count(), refused ? 1 : 0);
}

// After Left, Delete removes the "3" to the right of the cursor. Neither these keys nor Ctrl+A
// with its letter key emit keyRefused.
void SpinEditTest::editingShortcutsPassThrough() {
    edit_->setText(QStringLiteral("123"));
    edit_->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(edit_, &SpinEdit::keyRefused);
    QTest::keyClick(edit_, Qt::Key_Left);
    QTest::keyClick(edit_, Qt::Key_Delete);
    QCOMPARE(edit_->text(), QStringLiteral("12"));
    QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit_->selectedText(), QStringLiteral("12"));
    QTest::keyClick(edit_, Qt::Key_Backspace);
    QCOMPARE(edit_->text(), QString());
    QCOMPARE(spy.count(), 0);
}

// The expected results match stepping first and clamping afterwards. Down from 2147483647 gives
// 2147483646, and both steps from -2147483648 give 1, so stepping at the int limits does not wrap.
// Unreadable or empty text counts as the minimum 1: up gives 2, down stays at 1.
void SpinEditTest::stepsClampWithoutOverflow_data() {
    QTest::addColumn<StepInput>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    struct Row {
        const char* name;
        const char* text;
        bool up;
        const char* expected;
    };
    const Row rows[] = {
        {"up", "5", true, "6"},
        {"down", "5", false, "4"},
        {"up at the maximum", "2147483646", true, "2147483646"},
        {"down at the minimum", "1", false, "1"},
        {"up from the largest int", "2147483647", true, "2147483646"},
        {"down from the largest int", "2147483647", false, "2147483646"},
        {"up from the smallest int", "-2147483648", true, "1"},
        {"down from the smallest int", "-2147483648", false, "1"},
        {"up from an unreadable text", "abc", true, "2"},
        {"down from an empty text", "", false, "1"},
    };
    for (const StepInput input : {StepInput::ArrowKey, StepInput::Button}) {
        const char* via = input == StepInput::ArrowKey ? "key" : "button";
        for (const Row& row : rows) {
            // Each row name gets the input as a suffix, e.g. "up, key".
            QTest::addRow("%s, %s", row.name, via) << input << QString::fromLatin1(row.text)
                                                   << row.up << QString::fromLatin1(row.expected);
        }
    }
}

void SpinEditTest::stepsClampWithoutOverflow() {
    QFETCH(StepInput, input);
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    edit_->setText(text);
    edit_->setFocus(Qt::OtherFocusReason);
    if (input == StepInput::ArrowKey) {
        QTest::keyClick(edit_, up ? Qt::Key_Up : Qt::Key_Down);
    } else {
        QTest::mouseClick(button(up ? "upButton" : "downButton"), Qt::LeftButton);
    }
    QCOMPARE(edit_->text(), expected);
}

// A button press moves focus into the field even though the button itself takes no focus, and it
// steps once immediately (7 to 8). While the button is held, repeats push the value past 9. After
// release, the value stays the same through 200 ms of processed events.
void SpinEditTest::buttonPressFocusesAndStepsWhileHeld() {
    edit_->setValue(7);
    QVERIFY(!edit_->hasFocus());
    QToolButton* up = button("upButton");
    QTest::mousePress(up, Qt::LeftButton);
    QVERIFY(edit_->hasFocus());
    QCOMPARE(edit_->value(), 8);
    // Held, the button repeats.
    QTRY_VERIFY(edit_->value() > 9);
    QTest::mouseRelease(up, Qt::LeftButton);
    const int released = edit_->value();
    QTest::qWait(200);
    QCOMPARE(edit_->value(), released);
}

// The buttons are stacked with no gap and share a left edge. They end within 4 pixels of the
// field's right edge. The text margin is at least one button wide, so the text does not run under
// them.
void SpinEditTest::buttonsSitInsideTheRightEdge() {
    const QRect up = button("upButton")->geometry();
    const QRect down = button("downButton")->geometry();
    QVERIFY(edit_->rect().contains(up));
    QVERIFY(edit_->rect().contains(down));
    QCOMPARE(down.top(), up.bottom() + 1);
    QCOMPARE(up.left(), down.left());
    QVERIFY(up.right() >= edit_->width() - 4);
    QVERIFY(edit_->textMargins().right() >= up.width());
    QCOMPARE(button("upButton")->focusPolicy(), Qt::NoFocus);
}

// Unlike value(), which reads unreadable or empty text as the minimum, focus loss leaves that text
// as it is and clamps only readable numbers.
void SpinEditTest::focusLossPullsNumbersIntoRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("negative") << "-7"
                              << "1";
    QTest::newRow("above the maximum") << "2147483647"
                                       << "2147483646";
    QTest::newRow("unreadable stays") << "abc"
                                      << "abc";
    QTest::newRow("empty stays") << ""
                                 << "";
    QTest::newRow("in range stays") << "55"
                                    << "55";
}

void SpinEditTest::focusLossPullsNumbersIntoRange() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->setText(text);
    // Tab moves the focus to other_. This focus loss is what triggers the clamp.
    QTest::keyClick(edit_, Qt::Key_Tab);
    QVERIFY(other_->hasFocus());
    QCOMPARE(edit_->text(), expected);
}

// Disabling the field also disables its buttons. A digit, the Up key and clicks on both buttons
// all leave "5" in place.
void SpinEditTest::disabledFieldIgnoresKeysAndButtons() {
    edit_->setValue(5);
    edit_->setEnabled(false);
    QVERIFY(!button("upButton")->isEnabled());
    QTest::keyClick(edit_, Qt::Key_3);
    QTest::keyClick(edit_, Qt::Key_Up);
    QTest::mouseClick(button("upButton"), Qt::LeftButton);
    QTest::mouseClick(button("downButton"), Qt::LeftButton);
    QCOMPARE(edit_->text(), QStringLiteral("5"));
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
