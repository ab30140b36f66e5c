#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <utility>

class QScreen;
class QWidget;

namespace quorx::widgets {

// Keeps a top-level window's frame where a rule puts it, whatever the
// window manager's timing. A window manager frames a window, publishes the
// frame's extents, carries out a move or a resize and reports each when it
// gets to it: under load late, and in any order. The keeper waits until the
// frame is known and, after every report, moves the window where the rule
// puts the frame, until it stands there at its new size; then it lets the
// window be, for the user to move. From each place it finds the frame at
// it asks once: a window manager that will not move the window from there
// is not asked again.
//
// On X11 it works in device pixels, as the X server has them; elsewhere in
// Qt's logical pixels, with the frame Qt reports.
class FrameKeeper : public QObject {
public:
    // Where the frame's top-left corner belongs: given the frame as it
    // will be (where it is, at the window's new size) and the available
    // area of the screen, in the keeper's pixels.
    using Rule = std::function<QPoint(const QRect& frame, const QRect& area)>;

    // Keeps `window`, a top-level; a child of it.
    explicit FrameKeeper(QWidget* window);

    // From now on, until the frame stands where `rule` puts it on the
    // available area of `screen` with a client area `clientSize` (logical
    // pixels) large: the size the window has or is being given.
    void keep(const QScreen* screen, QSize clientSize, Rule rule);

    // As keep(), and the window resized to `clientSize` here and fixed at
    // that size for the window manager, along with its place and in one
    // request to it (ResizeDeviceFrame). Only on X11, once the window is
    // created; elsewhere it returns false and does nothing.
    bool keepResized(const QScreen* screen, QSize clientSize, Rule rule);

    // Whether it still waits for the frame to stand where it belongs, as
    // the frame stands now.
    bool keeping();
    // The same, as last checked.
    bool lastKept() const { return static_cast<bool>(rule_); }

    // Called each time the frame has come to stand where it belongs.
    void onSettled(std::function<void()> settled) { settled_ = std::move(settled); }

    // The rule being kept, for a client area `clientSize` large; nothing
    // once the frame stands where it belongs.
    void resize(QSize clientSize);

    // Where the frame's top-left corner is now, in the keeper's pixels;
    // nothing until the window is created.
    std::optional<QPoint> framePosition() const;

    // A logical point on `screen` in the keeper's pixels.
    QPoint fromLogical(QPoint logical, const QScreen& screen) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Reading;
    static std::optional<Reading> read(const QWidget& window);
    void start(const QScreen* screen, QSize clientSize, Rule rule);
    QSize clientSizeIn(const Reading& reading) const;
    // Where the rule puts the frame seen, at the client size asked for.
    std::optional<QPoint> target(const Reading& reading) const;
    void ask(const Reading& reading, QPoint target);
    void scheduleCheck();
    void check();

    QWidget* window_;
    QPointer<const QScreen> screen_;
    Rule rule_;
    std::function<void()> settled_;
    QSize clientSize_;
    // The client area's size, in the keeper's pixels, when the keeping
    // began: until the window manager has reported another one, a resize
    // asked for is still to come.
    std::optional<QSize> sizeBefore_;
    bool checkScheduled_ = false;
    // The place asked for and the frame it was asked from, the last time.
    struct Ask {
        QPoint target;
        QRect from;
        bool operator==(const Ask&) const = default;
    };
    std::optional<Ask> lastAsk_;
};

}  // namespace quorx::widgets
