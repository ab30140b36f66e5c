#pragma once

#include <QRect>

class QWidget;

namespace quorx::widgets {

// What of a top-level window the X server has exposed while the program's
// event loop is blocked: a window that covered part of it has gone, and
// without a compositor that part shows the other window's picture until
// the program paints it again. Qt hears of it only when its loop runs
// again; the watch hears of it on a connection of its own, at once and
// without waiting for anything, whenever asked. Where the program does not
// run on X11 nothing is ever exposed to it.
class ExposureWatch {
public:
    // Watches `window` from now until the watch is gone.
    explicit ExposureWatch(const QWidget& window);
    ~ExposureWatch();

    ExposureWatch(const ExposureWatch&) = delete;
    ExposureWatch& operator=(const ExposureWatch&) = delete;

    // Whether any of `part` (a widget of the window) has been exposed since
    // the watch began or was last asked.
    bool exposed(const QWidget& part);

private:
    unsigned window_ = 0;
    QRect exposed_;
};

}  // namespace quorx::widgets
