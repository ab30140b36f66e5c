#include "widgets/access/covered_label_accessible.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>

namespace quorx::widgets {

namespace {

const char* const kCoverProperty = "quorx_covered_by";

// Tells screen readers when the covered label comes into sight and goes.
class CoverWatcher : public QObject {
public:
    CoverWatcher(QWidget* label, QWidget* cover) : QObject(label), label_(label) {
        cover->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        QWidget* const label = label_.data();
        if ((shown || event->type() == QEvent::Hide) && QAccessible::isActive() &&
            label != nullptr) {
            // The label shows exactly while its cover does not.
            QAccessibleEvent changed(label,
                                     shown ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&changed);
        }
        return false;
    }

private:
    QPointer<QWidget> label_;
};

}  // namespace

CoveredLabelAccessible::CoveredLabelAccessible(QLabel* label, QWidget* cover)
    : QAccessibleWidget(label, QAccessible::StaticText), cover_(cover) {}

QString CoveredLabelAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State CoveredLabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const QWidget* const cover = cover_.data();
    if (cover != nullptr && cover->isVisible()) {
        state.invisible = true;
    }
    return state;
}

QWidget* CoverOf(const QObject* label) {
    return label->property(kCoverProperty).value<QWidget*>();
}

void ReadAsHiddenWhileCovered(QWidget* widget, QWidget* cover) {
    widget->setProperty(kCoverProperty, QVariant::fromValue(cover));
    new CoverWatcher(widget, cover);
    // An interface made before the cover was known would not know it: the
    // next one asked for is made knowing it.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && dynamic_cast<CoveredLabelAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace quorx::widgets
