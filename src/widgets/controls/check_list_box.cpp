#include "widgets/controls/check_list_box.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstddef>

#include "widgets/controls/after_focus_event.h"
#include "widgets/paint/check_box.h"
#include "widgets/paint/device_pixels.h"
#include "widgets/paint/dotted_focus_rect.h"
#include "widgets/paint/scroll_arrows_style.h"
#include "widgets/paint/sunken_frame.h"

namespace quorx::widgets {

namespace {

constexpr int kBoxMargin = 2;
constexpr int kBoxSize = kCheckBoxSize;
// Presses left of this x (the box and its margin on both sides) hit the box.
constexpr int kBoxAreaRight = kBoxMargin + kBoxSize + kBoxMargin;
constexpr int kTextGap = 4;
constexpr int kTextLeft = kBoxMargin + kBoxSize + kTextGap;
// The selection starts just behind the box so that the text does not touch its edge.
constexpr int kSelectionLeft = kTextLeft - 2;
constexpr int kHintedVisibleItems = 4;
constexpr int kHintedWidth = 160;

std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

CheckListBox::CheckListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    // A 2-pixel panel reserves the room of the sunken frame, which is
    // painted by event() in the fixed colours of the other controls.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kSunkenFrameWidth);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One line high, the bar is too short for some styles' own arrows.
    auto* arrows = new ScrollArrowsStyle;
    arrows->setParent(this);
    verticalScrollBar()->setStyle(arrows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateScrollRange();
}

void CheckListBox::addItem(const QString& text) {
    items_.push_back({text, false});
    updateScrollRange();
    viewport()->update();
}

QString CheckListBox::itemText(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return items_[Index(index)].text;
}

bool CheckListBox::isChecked(int index) const {
    if (index < 0 || index >= count()) {
        return false;
    }
    return items_[Index(index)].checked;
}

void CheckListBox::setChecked(int index, bool checked) {
    if (index < 0 || index >= count() || items_[Index(index)].checked == checked) {
        return;
    }
    items_[Index(index)].checked = checked;
    viewport()->update(itemRect(index));
    announceItemChecked(index);
}

void CheckListBox::toggleAsUser(int index) {
    if (index >= 0 && index < count()) {
        toggle(index);
    }
}

void CheckListBox::setCurrentIndex(int index) {
    if (index < -1 || index >= count()) {
        return;
    }
    select(index);
}

int CheckListBox::topIndex() const {
    return verticalScrollBar()->value();
}

int CheckListBox::itemHeight() const {
    return std::max(1, QFontMetrics(font()).height());
}

int CheckListBox::visibleItems() const {
    return std::max(1, viewport()->height() / itemHeight());
}

QRect CheckListBox::itemRect(int index) const {
    return {0, (index - topIndex()) * itemHeight(), viewport()->width(), itemHeight()};
}

QRect CheckListBox::checkBoxRect(int index) const {
    const QRect item = itemRect(index);
    return {kBoxMargin, item.top() + (item.height() - kBoxSize) / 2, kBoxSize, kBoxSize};
}

std::optional<int> CheckListBox::itemAt(QPoint position) const {
    if (position.y() < 0) {
        return std::nullopt;
    }
    const int index = topIndex() + position.y() / itemHeight();
    if (index >= count()) {
        return std::nullopt;
    }
    return index;
}

QSize CheckListBox::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {kHintedWidth, frame + kHintedVisibleItems * itemHeight()};
}

void CheckListBox::updateScrollRange() {
    QScrollBar* const bar = verticalScrollBar();
    const int visible = visibleItems();
    bar->setRange(0, std::max(0, count() - visible));
    bar->setSingleStep(1);
    bar->setPageStep(visible);
}

void CheckListBox::ensureVisible(int index) {
    if (index < 0) {
        return;
    }
    QScrollBar* const bar = verticalScrollBar();
    if (index < bar->value()) {
        bar->setValue(index);
    } else if (index >= bar->value() + visibleItems()) {
        bar->setValue(index - visibleItems() + 1);
    }
}

void CheckListBox::select(int index) {
    if (index != currentIndex_) {
        focusEntry_ = false;
        currentIndex_ = index;
        viewport()->update();
        announceCurrentItem();
    }
    ensureVisible(index);
}

void CheckListBox::toggle(int index) {
    focusEntry_ = false;
    items_[Index(index)].checked = !items_[Index(index)].checked;
    viewport()->update(itemRect(index));
    announceItemChecked(index);
    emit clickCheck(index);
}

bool CheckListBox::event(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        const DevicePixels device(painter);
        // Inside the frame the field's colour, up to the viewport and the
        // scroll bar, which Qt places in logical pixels: at a fractional
        // scale a device pixel may lie between them and the frame.
        const QRect outer = device.map(rect());
        const int frame = SunkenFrameDeviceWidth(device.ratio());
        painter.save();
        device.paintInDevicePixels(painter);
        painter.fillRect(outer.adjusted(frame, frame, -frame, -frame),
                         palette().color(QPalette::Base));
        painter.restore();
        PaintSunkenFrame(painter, device, outer);
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void CheckListBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const DevicePixels device(painter);
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    // Only whole items: of one cut off at the bottom, the sliver would show
    // the top line of its selection and focus mark as a stray line. The top
    // item is painted even where it does not fit, or nothing would show.
    const int height = viewport()->height();
    for (int index = topIndex();
         index < count() && (index == topIndex() || itemRect(index).bottom() < height); ++index) {
        paintItem(painter, device, index);
    }
    // With nothing selected the focus still has to show somewhere.
    if (hasFocus() && currentIndex_ < 0 && topIndex() < count()) {
        const QRect top = itemRect(topIndex());
        PaintDottedFocusRect(painter, device,
                             device.map(QRect(kSelectionLeft, top.top(),
                                              top.width() - kSelectionLeft, top.height())),
                             palette().color(QPalette::Base));
    }
}

void CheckListBox::paintItem(QPainter& painter, const DevicePixels& device, int index) {
    const QRect item = itemRect(index);
    const bool selected = index == currentIndex_;

    // Not the style's box: some draw it all but invisible on silver, others
    // as a dot that reads as checked on a dark palette.
    PaintCheckBox(painter, device, device.map(checkBoxRect(index)), isChecked(index), isEnabled());

    const QRect selection(kSelectionLeft, item.top(), item.width() - kSelectionLeft, item.height());
    const QColor background =
        selected ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base);
    if (selected) {
        painter.fillRect(selection, background);
    }
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(QRect(kTextLeft, item.top(), item.width() - kTextLeft, item.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, itemText(index));
    if (selected && hasFocus()) {
        PaintDottedFocusRect(painter, device, device.map(selection), background);
    }
}

void CheckListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void CheckListBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateScrollRange();
        viewport()->update();
    }
}

void CheckListBox::handleLeftPress(QPoint position) {
    const auto index = itemAt(position);
    if (!index) {
        return;
    }
    select(*index);
    if (position.x() < kBoxAreaRight) {
        toggle(*index);
    }
}

void CheckListBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        handleLeftPress(event->position().toPoint());
    }
}

// The second press of a double click is a press of its own: on a box it
// toggles once more.
void CheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
    const int last = count() - 1;
    std::optional<int> target;
    switch (event->key()) {
        case Qt::Key_Space:
            event->accept();
            if (currentIndex_ >= 0) {
                toggle(currentIndex_);
            }
            return;
        case Qt::Key_Up:
            target = currentIndex_ - 1;
            break;
        case Qt::Key_Down:
            target = currentIndex_ + 1;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = last;
            break;
        case Qt::Key_PageUp:
            target = currentIndex_ - visibleItems();
            break;
        case Qt::Key_PageDown:
            target = currentIndex_ + visibleItems();
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
    if (last >= 0) {
        select(std::clamp(*target, 0, last));
    }
}

void CheckListBox::wheelEvent(QWheelEvent* event) {
    event->accept();
    QScrollBar* const bar = verticalScrollBar();
    wheelNotches_.add(event->angleDelta().y(),
                      [&](int direction) { bar->setValue(bar->value() + direction); });
}

void CheckListBox::focusInEvent(QFocusEvent* event) {
    focusEntry_ = true;
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    AfterQtsFocusEvent(this, [](CheckListBox* list) { list->announceCurrentItem(); });
}

void CheckListBox::focusOutEvent(QFocusEvent* event) {
    focusEntry_ = false;
    QAbstractScrollArea::focusOutEvent(event);
    wheelNotches_.reset();
    viewport()->update();
}

void CheckListBox::announceCurrentItem() {
    if (!QAccessible::isActive() || currentIndex_ < 0) {
        return;
    }
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentIndex_);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(currentIndex_);
    QAccessible::updateAccessibility(&selection);
}

void CheckListBox::announceItemChecked(int index) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void CheckListBox::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

}  // namespace quorx::widgets
