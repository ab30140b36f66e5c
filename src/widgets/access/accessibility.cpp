#include "widgets/access/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include "widgets/access/button_accessible.h"
#include "widgets/access/check_list_box_accessible.h"
#include "widgets/access/covered_label_accessible.h"
#include "widgets/access/line_edit_accessible.h"
#include "widgets/access/progress_bar_accessible.h"
#include "widgets/access/row_reading.h"
#include "widgets/access/spin_edit_accessible.h"
#include "widgets/access/string_grid_accessible.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

namespace quorx::widgets {

namespace {

// Asked for every class of an object's hierarchy, most derived first:
// answering only for the exact class leaves every other widget to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(StringGrid::staticMetaObject.className())) {
        if (auto* grid = qobject_cast<StringGrid*>(object)) {
            return new StringGridAccessible(grid);
        }
    }
    if (className == QLatin1String(CheckListBox::staticMetaObject.className())) {
        if (auto* list = qobject_cast<CheckListBox*>(object)) {
            return new CheckListBoxAccessible(list);
        }
    }
    if (className == QLatin1String(SpinEdit::staticMetaObject.className())) {
        if (auto* spin = qobject_cast<SpinEdit*>(object)) {
            return new SpinEditAccessible(spin);
        }
    }
    if (className == QLatin1String(ProgressBar::staticMetaObject.className())) {
        if (auto* bar = qobject_cast<ProgressBar*>(object)) {
            return new ProgressBarAccessible(bar);
        }
    }
    if (className == QLatin1String("QPushButton")) {
        if (auto* button = qobject_cast<QPushButton*>(object); button && !button->isCheckable()) {
            return new ButtonAccessible(button);
        }
    }
    if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            return new LineEditAccessible(edit);
        }
    }
    if (className == QLatin1String("QLabel")) {
        auto* label = qobject_cast<QLabel*>(object);
        if (QWidget* cover = label != nullptr ? CoverOf(label) : nullptr) {
            return new CoveredLabelAccessible(label, cover);
        }
    }
    // A plain widget that is a window is one to screen readers too, with its
    // title, and they hear when it becomes active.
    if (className == QLatin1String("QWidget")) {
        if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
            return new QAccessibleWidget(widget, QAccessible::Window);
        }
    }
    return nullptr;
}

// Tells a screen reader where the user is: which window is active and what
// in it has the focus, down to the current cell or item.
void AnnounceWhereTheUserIs() {
    QWidget* const window = QApplication::activeWindow();
    if (window == nullptr || !QAccessible::isActive()) {
        return;
    }
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activated(window, active);
    QAccessible::updateAccessibility(&activated);
    QWidget* const focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return;
    }
    QAccessibleEvent focused(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
    QAccessibleInterface* const interface = QAccessible::queryAccessibleInterface(focus);
    QAccessibleInterface* const child = interface != nullptr ? interface->focusChild() : nullptr;
    if (const int index = child != nullptr ? interface->indexOfChild(child) : -1; index >= 0) {
        QAccessibleEvent childFocused(focus, QAccessible::Focus);
        childFocused.setChild(index);
        QAccessible::updateAccessibility(&childFocused);
    }
}

// Qt's bridge to the screen readers comes up on its own time, after the
// window may have been shown and focused: what happened before it reached
// no screen reader. Once it is up, it is told where the user is. (Qt calls
// observers before its bridge is ready to send, so the telling waits for
// the event loop.)
class ScreenReaderArrival : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QMetaObject::invokeMethod(qApp, AnnounceWhereTheUserIs, Qt::QueuedConnection);
        }
    }
};

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        // Made before Qt's list of observers, so it outlives the list.
        static ScreenReaderArrival arrival;
        QAccessible::installActivationObserver(&arrival);
        FollowFocusForRowReading();
        return true;
    }();
    (void)installed;
}

}  // namespace quorx::widgets
