// What the one-line check list shows of its focus: a mark whether or not an
// item is selected, and nothing of an item that does not fit.
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "support/colours.h"
#include "support/test_controls.h"
#include "widgets/controls/check_list_box.h"

using quorx::test::kSilver;
using quorx::widgets::CheckListBox;

namespace {

// Pixels of `colour` in one row of the image, from x = left on.
int CountInRow(const QImage& image, int y, int left, const QColor& colour) {
    int count = 0;
    for (int x = left; x < image.width(); ++x) {
        count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

class CheckListBoxFocusTest : public QObject {
    Q_OBJECT

private slots:
    // The window's list: seven items in 209x22 with a 15-pixel font, on silver.
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 200);
        window_->setFont(quorx::test::TestFont(15, /*bold=*/true));
        list_ = new CheckListBox(window_.get());
        quorx::test::SetSilverBase(*list_);
        for (int i = 1; i <= 7; ++i) {
            list_->addItem(QStringLiteral("%1 Richtige").arg(i));
        }
        list_->setGeometry(10, 10, 209, 22);
        other_ = new QLineEdit(window_.get());
        other_->setGeometry(10, 150, 100, 24);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        other_->setFocus(Qt::OtherFocusReason);
    }
    void cleanup() { window_.reset(); }

    // Tabbed into with nothing selected: the top item gets the dotted mark,
    // which goes again with the focus.
    void focusWithNothingSelectedIsMarked() {
        QCOMPARE(list_->currentIndex(), -1);
        const int top = list_->itemRect(list_->topIndex()).top();
        QCOMPARE(CountInRow(list_->viewport()->grab().toImage(), top, 0, Qt::black), 0);
        QTest::keyClick(other_, Qt::Key_Tab);
        QVERIFY(list_->hasFocus());
        const QImage focused = list_->viewport()->grab().toImage();
        QVERIFY(CountInRow(focused, top, 0, Qt::black) > 50);
        other_->setFocus(Qt::TabFocusReason);
        QCOMPARE(CountInRow(list_->viewport()->grab().toImage(), top, 0, Qt::black), 0);
        QCOMPARE(list_->currentIndex(), -1);
    }

    // The second item current, the list scrolled back to the first: below
    // the first item only the list's own silver shows, no sliver of the
    // selection or of its focus mark.
    void aCutOffItemLeavesNoLine() {
        list_->setFocus(Qt::TabFocusReason);
        list_->setCurrentIndex(1);
        list_->verticalScrollBar()->setValue(0);
        QCOMPARE(list_->topIndex(), 0);
        const QImage image = list_->viewport()->grab().toImage();
        const int firstBelow = list_->itemRect(0).bottom() + 1;
        QVERIFY(firstBelow < image.height());
        for (int y = firstBelow; y < image.height(); ++y) {
            QCOMPARE(CountInRow(image, y, 0, kSilver), image.width());
        }
        // The first item itself is painted as ever.
        QVERIFY(CountInRow(image, list_->itemRect(0).center().y(), 20, Qt::black) > 0);
    }

private:
    std::unique_ptr<QWidget> window_;
    CheckListBox* list_ = nullptr;
    QLineEdit* other_ = nullptr;
};

QTEST_MAIN(CheckListBoxFocusTest)
#include "check_list_box_focus_test.moc"
