#pragma once

#include <QAccessibleWidget>

#include "widgets/access/whole_number_value.h"

namespace quorx::widgets {

class ProgressBar;

// A progress bar as a screen reader sees it: its name and its value in
// its range, as Qt gives its own progress bars; read only, the program
// moves the bar.
class ProgressBarAccessible : public QAccessibleWidget,
                              public WholeNumberValue<ProgressBar, false> {
public:
    explicit ProgressBarAccessible(ProgressBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
};

}  // namespace quorx::widgets
