/*
 * Keeps screen readers in step with the matrix colours by watching the matrix's paint events: each
 * paint compares every number's state with the states last announced. Each changed number is
 * announced in its matrix cell and in any draw-row cell showing it.
 */
#include "window/assistance/matrix_words_watcher.h"

#include <QAccessible>
#include <QEvent>
#include <cstddef>

#include "logic/number_matrix.h"
#include "widgets/controls/string_grid.h"
#include "window/u_quorx.h"

MatrixWordsWatcher::MatrixWordsWatcher(Tform1& form) : QObject(form.sg_matrix), form_(form) {
    form.sg_matrix->installEventFilter(this);
}

bool MatrixWordsWatcher::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Only while accessibility is active; otherwise the baseline is not updated, so the first
    // paint after activation announces every number that differs from it.
    if (event->type() == QEvent::Paint && QAccessible::isActive()) {
        const quorx::TMatrixStates states = form_.matrixStates();
        for (int number = 1; number <= quorx::kHighestNumber; ++number) {
            const auto n = static_cast<std::size_t>(number);
            if (states[n] != announced_[n]) {
                const quorx::TMatrixCell cell = quorx::MatrixCellOf(number);
                form_.sg_matrix->announceCellChanged(cell.column, cell.row);
                announceInDrawRow(number);
            }
        }
        // Stored after the loop, so each change is announced once and a repaint without change
        // announces nothing.
        announced_ = states;
    }
    return false;
}

// A drawn number reads with the same words as its matrix cell.
void MatrixWordsWatcher::announceInDrawRow(int number) {
    const QString text = QString::number(number);
    for (int column = 0; column < form_.sg_ziehung->columnCount(); ++column) {
        if (form_.sg_ziehung->cell(column, 0) == text) {
            form_.sg_ziehung->announceCellChanged(column, 0);
        }
    }
}
