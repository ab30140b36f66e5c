#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

namespace quorx::widgets {

// Drops the mouse, key, wheel and touch input that the window system
// stamped at or before a given moment. A handler that blocks the event
// loop leaves the user's clicks and keys of that time queued; marking the
// moment it ends makes them count for nothing instead of being replayed
// late. Everything else (a close request, repaints, moves) goes through, and
// so does input the program sends itself.
class StaleInputFilter : public QObject {
    Q_OBJECT

public:
    // Watches the whole application's events.
    explicit StaleInputFilter(QObject* parent = nullptr);

    // From now on input stamped at or before `time` is dropped. The time is
    // the window system's millisecond clock (32 bits, as X11 keeps it, so
    // the comparison survives its wrap-around).
    void dropInputUpTo(std::uint32_t time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<std::uint32_t> mark_;
};

}  // namespace quorx::widgets
