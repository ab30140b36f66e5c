#pragma once

#include <QObject>

#include "logic/matrix_marking.h"

class Tform1;

// The words of a matrix cell, and of a drawn number in the draw row, follow
// the tip and the draw, not the cell's own text: whenever the matrix
// repaints, which it does after every change of either, the cells whose
// state changed are announced to screen readers. A child of the matrix.
class MatrixWordsWatcher : public QObject {
public:
    explicit MatrixWordsWatcher(Tform1& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announceInDrawRow(int number);

    Tform1& form_;
    quorx::TMatrixStates announced_{};
};
