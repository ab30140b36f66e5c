#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QLabel;

namespace quorx::widgets {

// A label that lies beneath another widget and is seen only while that one
// is hidden: its own text, hidden to screen readers while covered.
class CoveredLabelAccessible : public QAccessibleWidget {
public:
    CoveredLabelAccessible(QLabel* label, QWidget* cover);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

private:
    QPointer<QWidget> cover_;
};

// The widget that covers `label`, if ReadAsHiddenWhileCovered named one.
QWidget* CoverOf(const QObject* label);

}  // namespace quorx::widgets
