/*
 * Gives a line edit its screen-reader view: the widget's texts and state, and a text interface
 * over its single line. Every text, offset and cursor value is read from the QLineEdit at the time
 * of the call, so it follows each edit. A field whose echo mode is not Normal gives no value and
 * no text ranges. Line, paragraph and no-boundary requests answer with the whole text, and
 * attributes come as one empty run over it.
 */
#include "widgets/access/line_edit_accessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

namespace quorx::widgets {

namespace {

// The boundaries that, on a single line, cover the whole text.
bool WholeLine(QAccessible::TextBoundaryType boundaryType) {
    return boundaryType == QAccessible::LineBoundary ||
           boundaryType == QAccessible::ParagraphBoundary ||
           boundaryType == QAccessible::NoBoundary;
}

}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit, QAccessible::Role role)
    : GatedWidgetAccessible(edit, role) {
    // Objects connected to these signals are reported as controlled by the field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        // Masked text, as in a password field, is never given out as the value.
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    // Text stays selectable while read-only, for copying.
    state.selectableText = true;
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// A read-only field's selection is the whole text it selects on taking the
// focus, or one made for copying: a screen reader would read the text out
// as chosen ("36 ausgewählt"), so it is told none.
void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Any index but 0, or no selection counted, leaves the range at 0..0.
    if (selectionIndex != 0 || selectionCount() == 0) {
        return;
    }
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
}

int LineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() && !edit()->isReadOnly() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    // A line edit holds a single selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        edit()->deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length: offsets 2..5 become start 2, length 3.
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    // A reversed range, or masked text, gives an empty string.
    if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal) {
        return {};
    }
    // mid stops at the text's end: for "1000", offsets 1..10 give "000".
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(edit()->text().size());
}

// One line: nothing comes before or after it.
QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    // Offsets of -1 tell that there is no such text.
    if (WholeLine(boundaryType)) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // Other boundaries go to Qt's default, which searches the text this interface gives.
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (WholeLine(boundaryType)) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    // The whole line for any offset: for "1000", offsets 0..4 and "1000".
    if (WholeLine(boundaryType)) {
        *startOffset = 0;
        *endOffset = characterCount();
        return text(0, *endOffset);
    }
    // An offset of -2 is answered at the cursor position.
    if (offset == -2) {
        offset = cursorPosition();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = edit()->displayText();
    // Offsets are checked against the displayed text, the one drawn, which is what the widths are
    // measured on.
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // Where the field draws its text: inside its frame and margins, and
    // scrolled so that the cursor shows.
    const QFontMetrics metrics(edit()->font());
    const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorX = metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
    // The cursor's centre, moved back by the width of the text before the cursor and on by the
    // width before `offset`: centre at 50, 30 px before the cursor and 10 px before the offset
    // give x = 30.
    const int x = cursor.center().x() - cursorX + metrics.horizontalAdvance(shown.left(offset));
    // One character wide and as tall as the cursor.
    const QRect local(x, cursor.top(), metrics.horizontalAdvance(shown.at(offset)),
                      cursor.height());
    // Accessible rectangles are in screen coordinates.
    return {edit()->mapToGlobal(local.topLeft()), local.size()};
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    // The point comes in screen coordinates and is mapped into the widget first.
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int /*startIndex*/, int endIndex) {
    // Moving the cursor to the substring's end makes the field scroll it into view.
    edit()->setCursorPosition(endIndex);
}

// No attributes, in one run over the whole text: an empty run would make a
// screen reader leave out the character it stands for.
QString LineEditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace quorx::widgets
