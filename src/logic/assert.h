#pragma once

#include <cstdio>
#include <cstdlib>

// QUORX_ASSERT(condition) checks a precondition of the logic in the checked
// builds (debug, sanitizers, fuzzing: QUORX_CHECKED) and costs nothing in
// the release build, where the callers guarantee it.
#if defined(QUORX_CHECKED)
#define QUORX_ASSERT(condition) \
    ((condition) ? void(0) : ::quorx::AssertionFailed(#condition, __FILE__, __LINE__))
#else
#define QUORX_ASSERT(condition) void(0)
#endif

namespace quorx {

[[noreturn]] inline void AssertionFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: precondition failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace quorx
