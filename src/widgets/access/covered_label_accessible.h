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

// A widget that lies beneath `cover` and is seen only while the cover is
// hidden reads as hidden to screen readers while the cover shows, so that
// reviewing the screen finds only what is on it. For labels.
void ReadAsHiddenWhileCovered(QWidget* widget, QWidget* cover);

// The widget that covers `label`, if ReadAsHiddenWhileCovered named one.
QWidget* CoverOf(const QObject* label);

}  // namespace quorx::widgets
