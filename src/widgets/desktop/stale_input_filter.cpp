/*
 * An application-wide event filter that drops spontaneous user input stamped at or before a mark
 * set by dropInputUpTo. Until a mark is set, every event passes. The constructor installs the
 * filter on the application object, so a QCoreApplication must already exist. Each later mark
 * replaces the earlier one, and nothing here clears it.
 */
#include "widgets/desktop/stale_input_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QLoggingCategory>

namespace quorx::widgets {

namespace {

// What was dropped, for a report of input that seemed lost.
Q_LOGGING_CATEGORY(lcStaleInput, "quorx.input.stale", QtWarningMsg)

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

StaleInputFilter::StaleInputFilter(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void StaleInputFilter::dropInputUpTo(std::uint32_t time) {
    qCDebug(lcStaleInput) << "input stamped at or before" << time << "dropped";
    mark_ = time;
}

bool StaleInputFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    // The cheapest tests come first. With no mark, nothing is dropped, and input the program posts
    // or sends itself is not spontaneous, so it always passes.
    if (!mark_ || !IsUserInput(event->type()) || !event->spontaneous()) {
        return false;
    }
    // The cast holds because IsUserInput admits only input event types. Example: with mark
    // 0xFFFFFFF0, stamp 0x10 after the wrap differs by +0x20 and passes, while stamp 0xFFFFFFE0
    // differs by -0x10 and is dropped.
    const auto stamp =
        static_cast<std::uint32_t>(static_cast<const QInputEvent*>(event)->timestamp());
    // At or before the mark, counted modulo 2^32.
    const bool stale = static_cast<std::int32_t>(stamp - *mark_) <= 0;
    if (stale) {
        qCDebug(lcStaleInput) << "dropped" << event->type() << "stamped" << stamp;
    }
    return stale;
}

}  // namespace quorx::widgets
