// Input stamped at or before the mark is dropped, later input and
// everything that is not user input goes through.
#include "widgets/stale_input_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <cstdint>
#include <memory>

using quorx::widgets::StaleInputFilter;

namespace {

// As the window system delivers it: spontaneous, with its own time stamp.
void Deliver(QWidget* widget, QEvent& event) {
    // Marking the event spontaneous and passing it to the application's notify makes it look like
    // window-system input; ownEventsPass shows that an event without this mark passes even when
    // its stamp lies before the mark.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

// The release is stamped one tick after the press. In the "at the mark" row the release at 5001
// lies after the mark, yet with its press dropped the button emits no clicked signal.
void ClickAt(QWidget* widget, std::uint32_t time) {
    const QPointF p = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, widget->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(time);
    Deliver(widget, press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, widget->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(time + 1);
    Deliver(widget, release);
}

// The same press and release pair for the 7 key; a delivered press types "7" into the focused line
// edit.
void TypeAt(QWidget* widget, std::uint32_t time) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    press.setTimestamp(time);
    Deliver(widget, press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    release.setTimestamp(time + 1);
    Deliver(widget, release);
}

}  // namespace

class StaleInputFilterTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh window and filter, so no mark set by an earlier test carries over;
    // the window must be active before focus and key input mean anything.
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 100);
        button_ = new QPushButton(QStringLiteral("Start"), window_.get());
        button_->setGeometry(10, 10, 90, 30);
        edit_ = new QLineEdit(window_.get());
        edit_->setGeometry(10, 50, 120, 23);
        filter_ = new StaleInputFilter(window_.get());
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        edit_->setFocus(Qt::OtherFocusReason);
    }
    // Deleting the window also deletes the button, edit and filter it parents, so the raw pointers
    // are valid only until here and init sets them anew.
    void cleanup() { window_.reset(); }

    void inputIsDroppedUpToTheMark_data() {
        QTest::addColumn<std::uint32_t>("mark");
        QTest::addColumn<std::uint32_t>("stamp");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("before the mark") << 5000u << 4000u << false;
        QTest::newRow("at the mark") << 5000u << 5000u << false;
        QTest::newRow("after the mark") << 5000u << 5002u << true;
        // The server's clock wraps after 49.7 days.
        QTest::newRow("after the mark, past the wrap") << 0xffffff00u << 0x10u << true;
        // The wrap rows expect stamps judged modulo 2^32: 0x10 lies 0x110 ticks after 0xffffff00,
        // so it passes, while 0xffffff00 lies that far before 0x10 and is dropped.
        QTest::newRow("before the mark, across the wrap") << 0x10u << 0xffffff00u << false;
    }
    void inputIsDroppedUpToTheMark() {
        QFETCH(std::uint32_t, mark);
        QFETCH(std::uint32_t, stamp);
        QFETCH(bool, delivered);
        filter_->dropInputUpTo(mark);
        QSignalSpy clicks(button_, &QPushButton::clicked);
        ClickAt(button_, stamp);
        QCOMPARE(clicks.count(), delivered ? 1 : 0);
        // The click moved the focus only if it was delivered.
        edit_->setFocus(Qt::OtherFocusReason);
        // Key and click carry the same stamp, so the edit shows "7" exactly when the click got
        // through.
        TypeAt(edit_, stamp);
        QCOMPARE(edit_->text(), delivered ? QStringLiteral("7") : QString());
    }

    void withoutAMarkEverythingPasses() {
        QSignalSpy clicks(button_, &QPushButton::clicked);
        // There has been no dropInputUpTo call since init, so even a click stamped 0 reaches the
        // button.
        ClickAt(button_, 0);
        QCOMPARE(clicks.count(), 1);
    }

    // What the program sends itself is never stale.
    void ownEventsPass() {
        filter_->dropInputUpTo(5000);
        QSignalSpy clicks(button_, &QPushButton::clicked);
        const QPointF p = QRectF(button_->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, p, button_->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        press.setTimestamp(100);
        // sendEvent leaves the event non-spontaneous, so stamps 100 and 101, far before the mark
        // 5000, still make a click.
        QApplication::sendEvent(button_, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, button_->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        release.setTimestamp(101);
        QApplication::sendEvent(button_, &release);
        QCOMPARE(clicks.count(), 1);
    }

private:
    std::unique_ptr<QWidget> window_;
    QPushButton* button_ = nullptr;
    QLineEdit* edit_ = nullptr;
    StaleInputFilter* filter_ = nullptr;
};

QTEST_MAIN(StaleInputFilterTest)
#include "stale_input_filter_test.moc"
