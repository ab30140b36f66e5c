#pragma once

#include <initializer_list>

#include "logic/number_marks.h"

namespace quorx::test {

// Precondition: every number 1 to 49.
// The marks of the numbers, as the tests write draws down.
inline TNumberMarks MarksOf(std::initializer_list<int> numbers) {
    TNumberMarks marks;
    for (const int n : numbers) {
        marks.Mark(n);
    }
    return marks;
}

}  // namespace quorx::test
