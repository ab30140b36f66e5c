#pragma once

#include <QAccessibleWidget>

namespace quorx::widgets {

class ProgressBar;

// A progress bar as a screen reader sees it: its name and its value in
// its range, as Qt gives its own progress bars.
class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressBarAccessible(ProgressBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface: read only, the program moves the bar.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 0; }

private:
    ProgressBar* bar() const;
};

}  // namespace quorx::widgets
