/*
 * Tests a check list one item high: its layout and scroll bar, where a press toggles a mark, when
 * clickCheck is emitted, and how keys, the wheel and painting behave. init builds a new window for
 * each slot, with seven items in a 209x22 list and the focus on a line edit, and cleanup destroys
 * it. The helpers turn an item index into press points in viewport coordinates. The slots ending
 * in _data supply rows to the slot of the same name through QFETCH.
 */
#include "widgets/controls/check_list_box.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "support/colours.h"
#include "support/gestures.h"
#include "support/test_controls.h"

using quorx::widgets::CheckListBox;

namespace {

// Number of items init adds; the scroll bar's maximum of kItems - 1, that is 6, follows from it.
constexpr int kItems = 7;
using quorx::test::kSilver;

// Delivers one vertical wheel event at the widget's centre with an angle delta of (0, deltaY) and
// no pixel delta. A notch is 120, and a negative delta scrolls down. sendEvent is synchronous, so
// the caller can check the scroll position right after it returns.
void SendWheel(QWidget* widget, int deltaY) {
    const QPointF position = QRectF(widget->rect()).center();
    QWheelEvent event(position, widget->mapToGlobal(position), QPoint(), QPoint(0, deltaY),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class CheckListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsOneItemAndScrollBarWhenOneLineHigh();
    void pressTogglesOnlyOnTheBox_data();
    void pressTogglesOnlyOnTheBox();
    void toggleIsReportedAtPressAfterTheMarkChanged();
    void doubleClickTogglesTwiceOnTheBoxOnly_data();
    void doubleClickTogglesTwiceOnTheBoxOnly();
    void spaceTogglesTheSelectedItem();
    void programCallsReportNothing();
    void keysMoveSelectionAndScroll_data();
    void keysMoveSelectionAndScroll();
    void wheelScrollsOneItemPerNotch();
    void pressBelowTheLastItemOnlyFocuses();
    void paintsMarkAndSelection();

private:
    // Centre of the item's check box in viewport coordinates, where the mouse events are sent.
    QPoint boxCentre(int index) const { return list_->checkBoxRect(index).center(); }
    // Centre of the whole item row. With a viewport about 200 wide, its x lies far right of the
    // box, so a press there falls on the text.
    QPoint textPoint(int index) const {
        return {list_->itemRect(index).center().x(), list_->itemRect(index).center().y()};
    }

    std::unique_ptr<QWidget> window_;
    CheckListBox* list_ = nullptr;
    QLineEdit* other_ = nullptr;
};

// The window's list: seven items in 209x22 with a 15-pixel font, on silver.
void CheckListBoxTest::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 200);
    window_->setFont(quorx::test::TestFont(15));
    list_ = new CheckListBox(window_.get());
    quorx::test::SetSilverBase(*list_);
    for (int i = 1; i <= kItems; ++i) {
        list_->addItem(QStringLiteral("Entry %1").arg(i));
    }
    // A 2-pixel frame on each side of the 22-pixel height leaves an 18-pixel viewport. That is
    // less than two lines, so one item shows and the scroll bar appears.
    list_->setGeometry(10, 10, 209, 22);
    other_ = new QLineEdit(window_.get());
    other_->setGeometry(10, 150, 100, 24);
    window_->show();
    // A window that does not become active only logs a warning; the test slots still run.
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("test window did not become active");
    }
    // Each test starts with the list unfocused, so a press or Tab is what has to give it the
    // focus.
    other_->setFocus(Qt::OtherFocusReason);
}

void CheckListBoxTest::cleanup() {
    window_.reset();
    // The widgets died with the window, so the pointers are cleared rather than left dangling.
    list_ = nullptr;
    other_ = nullptr;
}

void CheckListBoxTest::showsOneItemAndScrollBarWhenOneLineHigh() {
    QCOMPARE(list_->count(), kItems);
    QCOMPARE(list_->itemText(6), QStringLiteral("Entry 7"));
    // The viewport starts 2 pixels in, inside the frame, and 22 - 2 * 2 gives its height of 18.
    // Dividing by one font line shows that exactly one whole item fits.
    QCOMPARE(list_->viewport()->geometry().top(), 2);
    QCOMPARE(list_->viewport()->height(), 18);
    const int itemHeight = QFontMetrics(list_->font()).height();
    QCOMPARE(list_->itemRect(0), QRect(0, 0, list_->viewport()->width(), itemHeight));
    QCOMPARE(list_->viewport()->height() / itemHeight, 1);
    QVERIFY(list_->verticalScrollBar()->isVisible());
    // One scroll step per item: the maximum top index is the last item, 6.
    QCOMPARE(list_->verticalScrollBar()->maximum(), kItems - 1);
    QCOMPARE(list_->topIndex(), 0);
    QCOMPARE(list_->currentIndex(), -1);
}

void CheckListBoxTest::pressTogglesOnlyOnTheBox_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("toggles");
    // Presses across item 0's row: x from 0 through 16 toggles, taking in the margins on both
    // sides of the box. From 17 on, the press lands on the text and only selects.
    QTest::newRow("left margin") << 0 << true;
    QTest::newRow("box") << 8 << true;
    QTest::newRow("right margin") << 16 << true;
    QTest::newRow("start of text") << 17 << false;
    QTest::newRow("text") << 100 << false;
}

void CheckListBoxTest::pressTogglesOnlyOnTheBox() {
    QFETCH(int, x);
    QFETCH(bool, toggles);
    QSignalSpy spy(list_, &CheckListBox::clickCheck);
    // The press alone makes item 0 current, focuses the list and, on the box, toggles and reports.
    // The release afterwards must change neither the mark nor the count.
    QTest::mousePress(list_->viewport(), Qt::LeftButton, {}, QPoint(x, boxCentre(0).y()));
    QCOMPARE(list_->currentIndex(), 0);
    QVERIFY(list_->hasFocus());
    QCOMPARE(list_->isChecked(0), toggles);
    QCOMPARE(spy.count(), toggles ? 1 : 0);
    QTest::mouseRelease(list_->viewport(), Qt::LeftButton, {}, QPoint(x, boxCentre(0).y()));
    QCOMPARE(list_->isChecked(0), toggles);
    QCOMPARE(spy.count(), toggles ? 1 : 0);
}

void CheckListBoxTest::toggleIsReportedAtPressAfterTheMarkChanged() {
    // Item 3 becomes current, which scrolls it to the top so its box is on screen. The handler
    // connected before the spy records the mark it finds when the signal arrives: true after the
    // first click, false after the second.
    list_->setCurrentIndex(3);
    QList<bool> marksSeen;
    connect(list_, &CheckListBox::clickCheck, this,
            [&](int index) { marksSeen << list_->isChecked(index); });
    QSignalSpy spy(list_, &CheckListBox::clickCheck);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, boxCentre(3));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, boxCentre(3));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(marksSeen, (QList<bool>{true, false}));
}

void CheckListBoxTest::doubleClickTogglesTwiceOnTheBoxOnly_data() {
    QTest::addColumn<bool>("onBox");
    QTest::addColumn<int>("reports");
    // A double click on the box toggles twice, so two reports and the mark ends unchecked. On the
    // text it only selects and reports nothing.
    QTest::newRow("on the box") << true << 2;
    QTest::newRow("on the text") << false << 0;
}

void CheckListBoxTest::doubleClickTogglesTwiceOnTheBoxOnly() {
    QFETCH(bool, onBox);
    QFETCH(int, reports);
    QSignalSpy spy(list_, &CheckListBox::clickCheck);
    quorx::test::DoubleClick(list_->viewport(), Qt::LeftButton,
                             onBox ? boxCentre(0) : textPoint(0));
    QCOMPARE(spy.count(), reports);
    QVERIFY(!list_->isChecked(0));
    QCOMPARE(list_->currentIndex(), 0);
}

void CheckListBoxTest::spaceTogglesTheSelectedItem() {
    list_->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(list_, &CheckListBox::clickCheck);
    // With no current item, space has nothing to toggle. The first Down then goes from -1 to item
    // 0 and the second to item 1, which space toggles on and then off.
    QTest::keyClick(list_, Qt::Key_Space);
    QCOMPARE(spy.count(), 0);

    QTest::keyClick(list_, Qt::Key_Down);
    QTest::keyClick(list_, Qt::Key_Down);
    QTest::keyClick(list_, Qt::Key_Space);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QVERIFY(list_->isChecked(1));
    QTest::keyClick(list_, Qt::Key_Space);
    QVERIFY(!list_->isChecked(1));
    QCOMPARE(spy.count(), 2);
}

void CheckListBoxTest::programCallsReportNothing() {
    QSignalSpy spy(list_, &CheckListBox::clickCheck);
    // Calls from the program never emit clickCheck. A second setChecked(true) leaves the mark as
    // it is, and setCurrentIndex(5) scrolls item 5 to the top.
    list_->setChecked(2, true);
    list_->setChecked(2, true);
    list_->setCurrentIndex(5);
    QVERIFY(list_->isChecked(2));
    QCOMPARE(list_->topIndex(), 5);
    list_->setChecked(2, false);
    QVERIFY(!list_->isChecked(2));
    QCOMPARE(spy.count(), 0);
}

void CheckListBoxTest::keysMoveSelectionAndScroll_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("down from no selection") << -1 << int{Qt::Key_Down} << 0;
    QTest::newRow("end from no selection") << -1 << int{Qt::Key_End} << 6;
    QTest::newRow("down") << 3 << int{Qt::Key_Down} << 4;
    QTest::newRow("up") << 3 << int{Qt::Key_Up} << 2;
    QTest::newRow("up at the first item") << 0 << int{Qt::Key_Up} << 0;
    QTest::newRow("down at the last item") << 6 << int{Qt::Key_Down} << 6;
    QTest::newRow("home") << 4 << int{Qt::Key_Home} << 0;
    QTest::newRow("end") << 1 << int{Qt::Key_End} << 6;
    // A page is one item high, so PageDown and PageUp move by one, like the arrows.
    QTest::newRow("page down") << 2 << int{Qt::Key_PageDown} << 3;
    QTest::newRow("page up") << 2 << int{Qt::Key_PageUp} << 1;
}

// One item is visible, so the top item is always the selected one.
void CheckListBoxTest::keysMoveSelectionAndScroll() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    // A start of -1 leaves the list with no current item, as in the "from no selection" rows.
    list_->setCurrentIndex(start);
    list_->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(list_, &CheckListBox::clickCheck);
    // The key column holds plain ints; they are cast back to Qt::Key for the click.
    QTest::keyClick(list_, static_cast<Qt::Key>(key));
    QCOMPARE(list_->currentIndex(), expected);
    QCOMPARE(list_->topIndex(), expected);
    QCOMPARE(spy.count(), 0);
}

void CheckListBoxTest::wheelScrollsOneItemPerNotch() {
    list_->setFocus(Qt::OtherFocusReason);
    // -120 is one notch and moves the top to 1; -240 moves it two more, to 3; +120 moves it back
    // to 2. The wheel only scrolls, so the current index stays -1.
    SendWheel(list_->viewport(), -120);
    QCOMPARE(list_->topIndex(), 1);
    SendWheel(list_->viewport(), -240);
    QCOMPARE(list_->topIndex(), 3);
    SendWheel(list_->viewport(), 120);
    QCOMPARE(list_->topIndex(), 2);
    QCOMPARE(list_->currentIndex(), -1);
}

void CheckListBoxTest::pressBelowTheLastItemOnlyFocuses() {
    // At 100 pixels high both items fit and the bar hides. A press at y = 90 lies below the second
    // item's row, on no item at all.
    auto* tall = new CheckListBox(window_.get());
    tall->addItem(QStringLiteral("first"));
    tall->addItem(QStringLiteral("second"));
    tall->setGeometry(10, 40, 209, 100);
    tall->show();
    // The scroll area shows or hides its bar from the event loop.
    QTRY_VERIFY(!tall->verticalScrollBar()->isVisible());
    QSignalSpy spy(tall, &CheckListBox::clickCheck);
    QTest::mouseClick(tall->viewport(), Qt::LeftButton, {}, QPoint(8, 90));
    QVERIFY(tall->hasFocus());
    QCOMPARE(tall->currentIndex(), -1);
    QVERIFY(!tall->isChecked(0) && !tall->isChecked(1));
    QCOMPARE(spy.count(), 0);
}

void CheckListBoxTest::paintsMarkAndSelection() {
    // Converts viewport coordinates into the list's own, because grab() images the whole widget,
    // frame included. x = 150 on item 0's row is text area, away from the box, where the selection
    // colour shows.
    const QPoint viewportOffset = list_->viewport()->geometry().topLeft();
    const QRect box = list_->checkBoxRect(0).translated(viewportOffset);
    const QPoint selectionPoint = QPoint(150, list_->itemRect(0).center().y()) + viewportOffset;

    const QImage unchecked = list_->grab().toImage();
    // Unselected, the row shows the silver base that SetSilverBase set.
    QCOMPARE(unchecked.pixelColor(selectionPoint), kSilver);
    list_->setChecked(0, true);
    const QImage checked = list_->grab().toImage();
    // Checking changes the pixels of the box area.
    QVERIFY(unchecked.copy(box) != checked.copy(box));

    list_->setCurrentIndex(0);
    const QImage selected = list_->grab().toImage();
    QCOMPARE(selected.pixelColor(selectionPoint), list_->palette().color(QPalette::Highlight));
    // Selecting recolours the row but leaves the box's pixels as they were when checked.
    QCOMPARE(selected.copy(box), checked.copy(box));
    // The sunken frame.
    QCOMPARE(selected.pixelColor(0, 0), QColor(128, 128, 128));
    QCOMPARE(selected.pixelColor(1, 1), QColor(64, 64, 64));
    QCOMPARE(selected.pixelColor(list_->width() - 1, list_->height() - 1), QColor(Qt::white));
}

QTEST_MAIN(CheckListBoxTest)
#include "check_list_box_test.moc"
