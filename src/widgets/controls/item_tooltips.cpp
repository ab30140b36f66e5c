/*
 * Shows a tooltip per grid cell or per check list item through an event filter that answers only
 * ToolTip events. Each setter wraps its provider in a lookup that maps a pointer position to the
 * rectangle under it and that rectangle's text. ReplaceFilter then installs that lookup as the
 * target's single named child filter. When the lookup finds nothing or gets empty text, the filter
 * hides any shown tooltip; otherwise it shows the text bound to the rectangle.
 */
#include "widgets/controls/item_tooltips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <optional>
#include <utility>

#include "widgets/controls/check_list_box.h"
#include "widgets/controls/string_grid.h"

namespace quorx::widgets {

namespace {

const QString kFilterName = QStringLiteral("quorx_item_tooltips");

// A rectangle under the pointer and the text for it.
struct Hovered {
    QRect rect;
    QString text;
};

// Answers the tooltip requests of one widget; everything else passes by.
// A child of that widget, so it lives as long.
class ToolTipFilter : public QObject {
public:
    using Lookup = std::function<std::optional<Hovered>(QPoint)>;

    ToolTipFilter(QWidget* target, Lookup lookup) : QObject(target), lookup_(std::move(lookup)) {
        setObjectName(kFilterName);
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* help = static_cast<QHelpEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        const std::optional<Hovered> hovered = lookup_(help->pos());
        // The event is consumed on both paths, so the widget's own tooltip handling never runs for
        // it.
        if (!hovered || hovered->text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // The tooltip goes once the pointer leaves the cell or item.
        QToolTip::showText(help->globalPos(), hovered->text, widget, hovered->rect);
        return true;
    }

private:
    Lookup lookup_;
};

void ReplaceFilter(QWidget* target, ToolTipFilter::Lookup lookup) {
    // Removing the old filter first leaves one lookup per widget; deleting a null pointer, when
    // none was set, does nothing.
    delete target->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly);
    new ToolTipFilter(target, std::move(lookup));
}

}  // namespace

void SetCellToolTips(StringGrid* grid, CellToolTip toolTip) {
    ReplaceFilter(grid, [grid, toolTip = std::move(toolTip)](QPoint pos) -> std::optional<Hovered> {
        const QRect client = grid->clientRect();
        if (!client.contains(pos)) {
            return std::nullopt;
        }
        // Scans every cell and takes the first whose rectangle, clipped to the client area, holds
        // the point, so a partly hidden cell answers only for its visible part.
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QRect cell = grid->cellRect(column, row).intersected(client);
                if (cell.contains(pos)) {
                    return Hovered{cell, toolTip(column, row)};
                }
            }
        }
        return std::nullopt;
    });
}

void SetItemToolTips(CheckListBox* list, ItemToolTip toolTip) {
    // Tooltip requests go to the viewport, where the items are.
    QWidget* viewport = list->viewport();
    ReplaceFilter(
        viewport,
        [list, viewport, toolTip = std::move(toolTip)](QPoint pos) -> std::optional<Hovered> {
            // Starts at the top index, so items scrolled above the viewport are not tested.
            for (int index = list->topIndex(); index < list->count(); ++index) {
                const QRect item = list->itemRect(index).intersected(viewport->rect());
                if (item.contains(pos)) {
                    return Hovered{item, toolTip(index)};
                }
            }
            return std::nullopt;
        });
}

}  // namespace quorx::widgets
