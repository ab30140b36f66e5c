// Input stamped at or before the mark is dropped, later input and
// everything that is not user input goes through.
#include "widgets/desktop/stale_input_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTabletEvent>
#include <QTest>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using quorx::widgets::StaleInputFilter;

namespace {

// As the window system delivers it: spontaneous, with its own time stamp.
void Deliver(QWidget* widget, QEvent& event) {
    // Marked spontaneous, the event counts as coming from the window system, as real user input
    // does; ownEventsPass covers the other case.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify delivers the event at once, so its outcome can be checked as soon as this returns.
    QApplication::instance()->notify(widget, &event);
}

// The release is stamped one tick after the press. A click at the mark therefore loses its press
// but not its release, and with no press there is no click.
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

// The same pattern as ClickAt: the press at the stamp, the release one tick later.
void TypeAt(QWidget* widget, std::uint32_t time) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    press.setTimestamp(time);
    Deliver(widget, press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    release.setTimestamp(time + 1);
    Deliver(widget, release);
}

// A widget that takes touches, as a touch-aware control does: Qt hands a
// touch's updates and end only to a widget that accepted its begin.
class TouchTarget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Accepting TouchBegin is what makes Qt send this widget the touch's later updates and its
    // end.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::TouchBegin) {
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }
};

// Every event type that reaches the widget, in order.
class EventLog : public QObject {
public:
    explicit EventLog(QWidget* widget) { widget->installEventFilter(this); }
    bool received(QEvent::Type type) const {
        return std::find(types_.begin(), types_.end(), type) != types_.end();
    }

protected:
    // Records every type and returns false, so the log itself never stops an event.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        types_.push_back(event->type());
        return false;
    }

private:
    std::vector<QEvent::Type> types_;
};

// Created once and kept, so every touch event in these tests comes from the same device.
const QPointingDevice* Touchscreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

// A stylus with position and pressure, used for the tablet events.
const QPointingDevice* Stylus() {
    static QPointingDevice* const device = QTest::createTouchDevice(
        QInputDevice::DeviceType::Stylus,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure);
    return device;
}

// An event of the given type at the widget's centre, as the window system
// stamps it.
std::unique_ptr<QEvent> InputAt(QEvent::Type type, const QWidget& widget, std::uint32_t time) {
    const QPointF p = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(p);
    std::unique_ptr<QInputEvent> event;
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            event = std::make_unique<QMouseEvent>(type, p, global, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::NoModifier);
            break;
        case QEvent::MouseButtonRelease:
            event = std::make_unique<QMouseEvent>(type, p, global, Qt::LeftButton, Qt::NoButton,
                                                  Qt::NoModifier);
            break;
        case QEvent::MouseMove:
            event = std::make_unique<QMouseEvent>(type, p, global, Qt::NoButton, Qt::NoButton,
                                                  Qt::NoModifier);
            break;
        case QEvent::Wheel:
            event = std::make_unique<QWheelEvent>(
                p, global, QPoint(), QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            event =
                std::make_unique<QKeyEvent>(type, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            // TouchCancel gets the Released state, as TouchEnd does.
            const QEventPoint::State state = type == QEvent::TouchBegin    ? QEventPoint::Pressed
                                             : type == QEvent::TouchUpdate ? QEventPoint::Updated
                                                                           : QEventPoint::Released;
            // Every touch uses point id 1, so a begin and its later update or end form one touch.
            event = std::make_unique<QTouchEvent>(type, Touchscreen(), Qt::NoModifier,
                                                  QList{QEventPoint(1, state, p, global)});
            break;
        }
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            // Half pressure. A release holds no button, and every other tablet event holds the
            // left one.
            event = std::make_unique<QTabletEvent>(
                type, Stylus(), p, global, 0.5, 0.0F, 0.0F, 0.0F, 0.0, 0.0F, Qt::NoModifier,
                Qt::LeftButton, type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
            break;
        case QEvent::Enter:
            event = std::make_unique<QEnterEvent>(p, p, global);
            break;
        default:
            // Any other type stops the test run, since there is no event to build for it.
            qFatal("no input event of type %d", int{type});
    }
    event->setTimestamp(time);
    return event;
}

}  // namespace

// Lets QEvent::Type serve as a column in the data-driven test below.
Q_DECLARE_METATYPE(QEvent::Type)

class StaleInputFilterTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so each one starts with a new window, new widgets and a new
    // filter.
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 100);
        button_ = new QPushButton(QStringLiteral("Start"), window_.get());
        button_->setGeometry(10, 10, 90, 30);
        edit_ = new QLineEdit(window_.get());
        edit_->setGeometry(10, 50, 120, 23);
        filter_ = new StaleInputFilter(window_.get());
        window_->show();
        // Waits until the window is active, so that focus, and with it the key events, can go to
        // the edit.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        edit_->setFocus(Qt::OtherFocusReason);
    }
    // Deleting the window deletes the button and the edit with it, as they are its children.
    void cleanup() { window_.reset(); }

    void inputIsDroppedUpToTheMark_data() {
        QTest::addColumn<std::uint32_t>("mark");
        QTest::addColumn<std::uint32_t>("stamp");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("before the mark") << 5000u << 4000u << false;
        QTest::newRow("at the mark") << 5000u << 5000u << false;
        // At 5002 both halves of the click are after the mark. In the row above, the press at 5000
        // is dropped and only the release at 5001 passes, which gives no click and no typed text.
        QTest::newRow("after the mark") << 5000u << 5002u << true;
        // The server's clock wraps after 49.7 days.
        QTest::newRow("after the mark, past the wrap") << 0xffffff00u << 0x10u << true;
        // Stamps compare across the wrap: 0x10 is 0x110 ticks after 0xffffff00, so the row above
        // is newer, and this one, with the roles swapped, is older.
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
        // Types with the same stamp as the click, so the text also shows whether that stamp
        // passed.
        TypeAt(edit_, stamp);
        QCOMPARE(edit_->text(), delivered ? QStringLiteral("7") : QString());
    }

    // Each kind of input the user makes is dropped when it is stale and
    // delivered when it is not; what the user did not do (the pointer
    // entering a widget) goes through either way.
    void everyKindOfInputIsDropped_data() {
        QTest::addColumn<QEvent::Type>("type");
        QTest::addColumn<bool>("droppedWhenStale");
        QTest::newRow("mouse press") << QEvent::MouseButtonPress << true;
        QTest::newRow("mouse release") << QEvent::MouseButtonRelease << true;
        QTest::newRow("double click") << QEvent::MouseButtonDblClick << true;
        QTest::newRow("mouse move") << QEvent::MouseMove << true;
        QTest::newRow("wheel notch") << QEvent::Wheel << true;
        QTest::newRow("key press") << QEvent::KeyPress << true;
        QTest::newRow("key release") << QEvent::KeyRelease << true;
        QTest::newRow("touch begin") << QEvent::TouchBegin << true;
        QTest::newRow("touch update") << QEvent::TouchUpdate << true;
        QTest::newRow("touch end") << QEvent::TouchEnd << true;
        QTest::newRow("touch cancel") << QEvent::TouchCancel << true;
        QTest::newRow("tablet press") << QEvent::TabletPress << true;
        QTest::newRow("tablet move") << QEvent::TabletMove << true;
        QTest::newRow("tablet release") << QEvent::TabletRelease << true;
        QTest::newRow("pointer entering") << QEvent::Enter << false;
    }
    void everyKindOfInputIsDropped() {
        QFETCH(QEvent::Type, type);
        QFETCH(bool, droppedWhenStale);
        // Placed to the right of the button and the edit, so events at its centre reach it alone.
        auto* target = new TouchTarget(window_.get());
        target->setGeometry(150, 10, 100, 60);
        // Without mouse tracking, a move with no button held would not reach the widget.
        target->setMouseTracking(true);
        // Touch events go only to widgets that have this attribute.
        target->setAttribute(Qt::WA_AcceptTouchEvents);
        target->show();
        filter_->dropInputUpTo(5000);
        const auto deliver = [&](QEvent::Type kind, std::uint32_t time) {
            std::unique_ptr<QEvent> event = InputAt(kind, *target, time);
            Deliver(target, *event);
        };
        // A touch moves or ends only after it began, in time.
        const bool inTouch = type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
        if (inTouch) {
            deliver(QEvent::TouchBegin, 5001);
        }
        // Installed after any TouchBegin, so it logs only what follows from the stale event.
        const EventLog stale(target);
        deliver(type, 4999);
        // Stale input must be missing from the log, while the Enter row expects it to be there.
        QVERIFY2(stale.received(type) != droppedWhenStale,
                 droppedWhenStale ? "the stale input reached the widget"
                                  : "the filter dropped what no user did");

        // A second log, started after the stale event, so only the fresh event at 5002 can satisfy
        // it.
        const EventLog fresh(target);
        deliver(type, 5002);
        QVERIFY2(fresh.received(type), "input after the mark was dropped");
    }

    void withoutAMarkEverythingPasses() {
        QSignalSpy clicks(button_, &QPushButton::clicked);
        // With no mark set, even a stamp of 0 is delivered.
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
        // sendEvent leaves the event not spontaneous, so its stamp of 100, below the mark, does
        // not get it dropped.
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
