/*
 * Reports a failed QUORX_ASSERT precondition on standard error, then aborts the process.
 */
#include "logic/assert.h"

#include <cstdio>
#include <cstdlib>

namespace quorx {

void AssertionFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: precondition failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace quorx
