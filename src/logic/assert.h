#pragma once

// QUORX_ASSERT(condition) checks a precondition of the logic in the checked
// builds (debug, sanitizers, fuzzing: QUORX_CHECKED) and costs nothing in
// the release build, where the callers guarantee it. A broken one names
// itself, its file and line on the standard error, then aborts.
#if defined(QUORX_CHECKED)
#define QUORX_ASSERT(condition) \
    ((condition) ? void(0) : ::quorx::AssertionFailed(#condition, __FILE__, __LINE__))
#else
#define QUORX_ASSERT(condition) void(0)
#endif

namespace quorx {

// Defined out of line, so that a header whose functions check their
// preconditions brings no code of its own into a unit that includes it.
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

}  // namespace quorx
