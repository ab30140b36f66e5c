#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWidget;

namespace quorx::widgets {

// Tells its owner whenever the X server reports something that may have
// changed where a top-level window's frame is or how wide it is: the
// window moved or resized (by the program or by the window manager's
// notice), taken into a frame or out of one, or its frame extents
// published. Qt turns only some of these into events of its own, and
// none of them the extents, which a window manager may publish after
// everything else. Where the program does not run on X11 it tells
// nothing, and Qt's own events are all there is.
class FrameNews : public QObject, public QAbstractNativeEventFilter {
public:
    // Watches `window` (a top-level) for as long as it lives; a child of it.
    FrameNews(QWidget* window, std::function<void()> onNews);
    ~FrameNews() override;

    FrameNews(const FrameNews&) = delete;
    FrameNews& operator=(const FrameNews&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* window_;
    std::function<void()> onNews_;
};

}  // namespace quorx::widgets
