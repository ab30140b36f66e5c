#pragma once

#include "engine/draw_stream.h"
#include "logic/draw.h"

namespace quorx::test {

// Effect: makes draws, passing each one's EvaluationCode to onDraw(code),
// until onDraw returns false.
template <class OnDraw>
void DrawCodes(engine::TDrawStream& stream, OnDraw&& onDraw) {
    struct TNone {};
    stream.DrawWith(TNone{}, [&](TNone&, int code) { return onDraw(code); });
}

// Effect: takes the values of one draw.
// That draw.
inline TDraw NextDraw(engine::TDrawStream& stream) {
    DrawCodes(stream, [](int) { return false; });
    return stream.LastDraw();
}

}  // namespace quorx::test
