#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include "widgets/access/gated_widget_accessible.h"

class QLineEdit;

namespace quorx::widgets {

// A one-line text field as a screen reader reads it: its whole text is its
// one line, and one run of attributes (there are none) covers all of it.
// Qt 6.4's own interface of a line edit gives every character an empty run,
// starting and ending at its offset; Orca cuts the line into the runs it is
// given and so reads it one character short: "1000" as "100", a lone "5" as
// nothing.
class LineEditAccessible : public GatedWidgetAccessible, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit,
                                QAccessible::Role role = QAccessible::EditableText);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    QLineEdit* edit() const;
};

}  // namespace quorx::widgets
