/*
 * Hands each spontaneous wheel event over a widget of one top-level window to that window's focus
 * widget, unless the pointer is over the focus widget or one of its descendants. An
 * application-wide filter catches the event, sends a copy to the focus widget (a scroll area's
 * viewport) and consumes the original. While the copy is delivered, forwarding_ lets it and any
 * propagation to parents pass through untouched.
 */
#include "widgets/desktop/focus_wheel_router.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace quorx::widgets {

FocusWheelRouter::FocusWheelRouter(QWidget* window) : QObject(window), window_(window) {
    // Filtering the whole application lets the router see events meant for any widget before they
    // arrive.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusWheelRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || forwarding_ || !event->spontaneous() ||
        !watched->isWidgetType()) {
        return false;
    }
    auto* const under = static_cast<QWidget*>(watched);
    QWidget* const focus = window_->focusWidget();
    if (under->window() != window_ || focus == nullptr || focus == under ||
        focus->isAncestorOf(under)) {
        return false;
    }
    // A scroll area takes its wheel through its viewport.
    QWidget* receiver = focus;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(focus)) {
        receiver = area->viewport();
    }
    const auto* wheel = static_cast<const QWheelEvent*>(event);
    QWheelEvent handedOn(receiver->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                         wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                         wheel->pointingDevice());
    handedOn.setTimestamp(wheel->timestamp());
    // Ignored by the focused control, it climbs to its parents, which pass
    // through here again: let it.
    forwarding_ = true;
    QCoreApplication::sendEvent(receiver, &handedOn);
    forwarding_ = false;
    return true;
}

}  // namespace quorx::widgets
