/*
 * Records the last focus change in the application and answers from it whether entering a grid
 * reads its row. Until FollowFocusForRowReading has run, the recorded step is empty and every grid
 * reads its row.
 */
#include "widgets/access/row_reading.h"

#include <QApplication>
#include <QPointer>

#include "widgets/controls/string_grid.h"

namespace quorx::widgets {

namespace {

// The control that had the focus before the one that has it now.
struct FocusStep {
    QPointer<QWidget> from;
    QPointer<QWidget> to;
};

FocusStep& LastFocusStep() {
    static FocusStep step;
    return step;
}

}  // namespace

void FollowFocusForRowReading() {
    // The static initializer connects once; later calls find it done.
    static const bool following = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* from, QWidget* to) {
            LastFocusStep() = {from, to};
        });
        return true;
    }();
    (void)following;
}

bool ReadsRowOnEntry(const StringGrid* grid) {
    const FocusStep& step = LastFocusStep();
    if (grid == nullptr || step.to.data() != grid) {
        return true;
    }
    const auto* before = qobject_cast<const StringGrid*>(step.from.data());
    // Coming from another grid on the same row number, row 3 to row 3, the row is not read.
    return before == nullptr || before->currentRow() != grid->currentRow();
}

}  // namespace quorx::widgets
