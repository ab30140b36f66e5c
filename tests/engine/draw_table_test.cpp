#include "draw_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace quorx::test {
namespace {

std::vector<std::string> RecordedLines() {
    std::ifstream file(QUORX_DRAW_TABLE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// The same seeds give the same values, tips, draws and series here as on
// the x86-64 machine that recorded the table, whatever the architecture
// and its byte order.
TEST(DrawTable, SameAsRecordedOnX86) {
    const std::vector<std::string> recorded = RecordedLines();
    ASSERT_FALSE(recorded.empty()) << "no table at " << QUORX_DRAW_TABLE;
    const std::vector<std::string> made = DrawTableLines();
    // Line by line first: a line more or less still names where the two part.
    for (std::size_t i = 0; i < std::min(made.size(), recorded.size()); ++i) {
        ASSERT_EQ(made[i], recorded[i])
            << "line " << i + 1 << " of the facts in " << QUORX_DRAW_TABLE;
    }
    ASSERT_EQ(made.size(), recorded.size()) << QUORX_DRAW_TABLE;
}

}  // namespace
}  // namespace quorx::test
