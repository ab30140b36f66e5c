// Prints the draw table, to record it anew on x86-64 when the draws change
// on purpose:
//   build/release/tests/engine/quorx_record_draw_table > tests/engine/data/draw_table.txt
#include <cstdio>
#include <string>

#include "draw_table.h"

int main() {
    std::printf(
        "# What these seeds give, recorded on x86-64: every architecture and\n"
        "# processor must give the same (draw_table_test.cpp).\n");
    for (const std::string& line : quorx::test::DrawTableLines()) {
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
