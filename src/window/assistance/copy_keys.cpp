/*
 * Turns on the copy key for the tip row, draw row and result table, not the matrix.
 */
#include "widgets/controls/grid_copy.h"
#include "window/assistance/assistance.h"
#include "window/u_quorx.h"

void EnableCopyingResults(Tform1& form) {
    quorx::widgets::EnableGridCopy(form.sg_tipp);
    quorx::widgets::EnableGridCopy(form.sg_ziehung);
    quorx::widgets::EnableGridCopy(form.sg_ausgabe);
}
