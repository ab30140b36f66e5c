#pragma once

#include <string>
#include <vector>

namespace quorx::test {

// What a handful of seeds give, one line a fact: their first values, a
// random tip, their first single draws, the first outcomes a series takes
// with their draws, and series with and without a stop target, with the
// values that follow each. Recorded on x86-64 in data/draw_table.txt;
// every architecture must give the same lines.
std::vector<std::string> DrawTableLines();

}  // namespace quorx::test
