#pragma once

#include <QStringView>
#include <optional>

namespace quorx::widgets {

// Reads a whole decimal number: an optional single '+' or '-', then one or
// more ASCII digits and nothing else (no blanks, no group or decimal
// separators). Gives no value for any other text and for numbers outside
// the range of int.
std::optional<int> ReadDecimalInt(QStringView text);

}  // namespace quorx::widgets
