#include "widgets/paint/scroll_arrows_style.h"

#include <QApplication>
#include <QPainter>
#include <QPolygon>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "widgets/paint/device_pixels.h"

namespace quorx::widgets {

namespace {

// The bevel of a raised button, in logical pixels, which the arrow keeps
// clear of.
constexpr int kBevel = 2;

// A filled triangle pointing up or down, centred in `rect` (device
// pixels): as high as half the rectangle's height allows, twice as wide
// less one, so that its tip is a single pixel.
void PaintArrow(QPainter& painter, const QRect& rect, bool up, const QColor& colour) {
    const int height = std::max(1, std::min((rect.width() + 1) / 2, (rect.height() + 1) / 2));
    const int width = 2 * height - 1;
    const int left = rect.left() + (rect.width() - width) / 2;
    const int top = rect.top() + (rect.height() - height) / 2;
    for (int row = 0; row < height; ++row) {
        // The row's distance from the tip.
        const int fromTip = up ? row : height - 1 - row;
        painter.fillRect(QRect(left + height - 1 - fromTip, top + row, 2 * fromTip + 1, 1), colour);
    }
}

}  // namespace

ScrollArrowsStyle::ScrollArrowsStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ScrollArrowsStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const bool step = element == CE_ScrollBarAddLine || element == CE_ScrollBarSubLine;
    if (!step || (option->state & State_Horizontal)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOption button = *option;
    if (!(button.state & State_Sunken)) {
        button.state |= State_Raised;
    }
    drawPrimitive(PE_PanelButtonBevel, &button, painter, widget);

    painter->save();
    const DevicePixels device(*painter);
    QRect inside = device.map(option->rect);
    const int bevel = device.length(kBevel);
    inside.adjust(bevel, bevel, -bevel, -bevel);
    if (option->state & State_Sunken) {
        inside.translate(device.lineWidth(), device.lineWidth());
    }
    const QPalette::ColorGroup group =
        (option->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    device.paintInDevicePixels(*painter);
    PaintArrow(*painter, inside, element == CE_ScrollBarSubLine,
               option->palette.color(group, QPalette::ButtonText));
    painter->restore();
}

}  // namespace quorx::widgets
