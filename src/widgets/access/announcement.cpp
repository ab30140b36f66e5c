#include "widgets/access/announcement.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include "widgets/access/leaf_accessible.h"

namespace quorx::widgets {

namespace {

const QString kHolderName = QStringLiteral("quorx_announcement");

// The notification as assistive technology reads it: a child of the window
// that no widget stands for, so that nothing of the window's layout or
// focus chain changes. Qt's registry owns it; the holder below unregisters
// it with the window.
class NotificationAccessible : public LeafAccessible {
public:
    explicit NotificationAccessible(QWidget* window) : LeafAccessible(window) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.readOnly = true;
        return state;
    }

    void say(const QString& text) { text_ = text; }

private:
    QString text_;
};

// Lives as a child of the window and takes the notification along.
class NotificationHolder : public QObject {
public:
    explicit NotificationHolder(QWidget* window)
        : QObject(window),
          id_(QAccessible::registerAccessibleInterface(new NotificationAccessible(window))) {
        setObjectName(kHolderName);
    }
    ~NotificationHolder() override { QAccessible::deleteAccessibleInterface(id_); }

    NotificationAccessible* notification() const {
        return static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(id_));
    }

private:
    QAccessible::Id id_;
};

NotificationHolder* HolderOf(const QWidget* window) {
    return dynamic_cast<NotificationHolder*>(
        window->findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void Announce(QWidget* window, const QString& text) {
    if (window == nullptr) {
        return;
    }
    window = window->window();
    NotificationHolder* holder = HolderOf(window);
    if (holder == nullptr) {
        holder = new NotificationHolder(window);
    }
    NotificationAccessible* notification = holder->notification();
    notification->say(text);
    if (!QAccessible::isActive() || text.isEmpty()) {
        return;
    }
    // Screen readers read a notification when it shows.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString LastAnnouncement(const QWidget* window) {
    const NotificationHolder* holder = window != nullptr ? HolderOf(window->window()) : nullptr;
    return holder != nullptr ? holder->notification()->text(QAccessible::Name) : QString();
}

}  // namespace quorx::widgets
