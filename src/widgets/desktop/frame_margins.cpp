/*
 * Derives the frame's width on each side by subtracting Qt's client geometry from its frame
 * geometry, and refuses readings that make no frame.
 */
#include "widgets/desktop/frame_margins.h"

#include <QRect>
#include <QWidget>

namespace quorx::widgets {

std::optional<QMargins> FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const bool consistent =
        margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    // All four sides zero means no frame yet.
    if (!consistent || margins.isNull()) {
        return std::nullopt;
    }
    return margins;
}

}  // namespace quorx::widgets
