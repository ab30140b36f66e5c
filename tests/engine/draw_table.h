#pragma once

#include <string>
#include <vector>

namespace quorx::test {

// What a handful of seeds give, one line a fact: their first values, a
// random tip, their first draws one at a time, and series with and without
// a stop target through the series loop, with the values that follow
// each. Recorded on x86-64 in data/draw_table.txt; every architecture and
// every processor must give the same lines.
std::vector<std::string> DrawTableLines();

}  // namespace quorx::test
