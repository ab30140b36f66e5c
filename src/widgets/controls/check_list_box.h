#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "widgets/controls/wheel_notches.h"

namespace quorx::widgets {

class DevicePixels;

// A list of one-line text items, each with a check box. A press on an
// item's box toggles its mark at once (a double click on it therefore
// toggles twice); a press on its text only selects it. The space bar
// toggles the selected item. Every toggle by the user is reported through
// clickCheck() after the mark has changed; program calls report nothing.
// Screen readers learn of the selected item and of every change of a mark
// through Qt's accessibility events, each item a child of the list's
// interface.
class CheckListBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CheckListBox(QWidget* parent = nullptr);

    void addItem(const QString& text);
    int count() const { return static_cast<int>(items_.size()); }

    // Out-of-range indexes read as an empty, unchecked item and are not written.
    QString itemText(int index) const;
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    // Toggles a mark as the user does, reported through clickCheck(); for
    // assistive technology, which toggles items without keys or mouse.
    void toggleAsUser(int index);

    // The selected item, -1 for none.
    int currentIndex() const { return currentIndex_; }
    // Selects an item (or none with -1) and scrolls it into view.
    void setCurrentIndex(int index);
    // The first visible item.
    int topIndex() const;
    // True from the moment the list takes the keyboard focus until the user
    // first selects another item or toggles one, or the focus leaves: what
    // a screen reader says of the selected item then is the first it hears
    // of the list.
    bool isFocusEntry() const { return focusEntry_; }

    // The item's rectangle and its check box, in viewport coordinates.
    QRect itemRect(int index) const;
    QRect checkBoxRect(int index) const;

    QSize sizeHint() const override;

signals:
    void clickCheck(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Item {
        QString text;
        bool checked = false;
    };

    int itemHeight() const;
    int visibleItems() const;
    std::optional<int> itemAt(QPoint position) const;
    void updateScrollRange();
    void ensureVisible(int index);
    void select(int index);
    void toggle(int index);
    void handleLeftPress(QPoint position);
    void paintItem(QPainter& painter, const DevicePixels& device, int index);
    // The selected item changed, or the list took the focus.
    void announceCurrentItem();
    // An item's check mark changed.
    void announceItemChecked(int index);

    std::vector<Item> items_;
    int currentIndex_ = -1;
    bool focusEntry_ = false;
    WheelNotches wheelNotches_;
};

}  // namespace quorx::widgets
