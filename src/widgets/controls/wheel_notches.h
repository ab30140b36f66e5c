#pragma once

namespace quorx::widgets {

// Wheel rotation turned into whole notches of 120 eighths of a degree (15
// degrees, one click of a common wheel). What is left of a finer-grained
// wheel's rotation waits for the next event, so that many small turns add
// up to the same notches as one big one.
class WheelNotches {
public:
    static constexpr int kNotch = 120;

    // Effect: adds angleDelta (QWheelEvent::angleDelta().y()) and calls
    // step(direction) once per whole notch: -1 for a notch away from the
    // user (up), +1 for one toward the user (down).
    template <class Step>
    void add(int angleDelta, Step&& step) {
        remainder_ += angleDelta;
        while (remainder_ >= kNotch || remainder_ <= -kNotch) {
            const int direction = remainder_ > 0 ? -1 : 1;
            remainder_ += direction * kNotch;
            step(direction);
        }
    }

    // Effect: drops the part of a notch turned so far.
    void reset() { remainder_ = 0; }

private:
    int remainder_ = 0;
};

}  // namespace quorx::widgets
