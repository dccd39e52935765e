// A plain decimal number read straight from a field's characters, with no
// string built: an optional sign, then digits with at most one point.
#pragma once

#include <string_view>

namespace cli {

// The longest plain number read here: its value is always well inside a
// double's range, neither too large nor rounded to 0 unless it is 0.
constexpr std::size_t plain_number_max_length = 300;

// True when `text` is a plain number (an optional + or -, digits with at
// most one point, at least one digit, nothing else) of at most
// plain_number_max_length characters; `value` is then the double that
// angle::atof reads from the same text, the correctly rounded one.
bool read_plain_number(std::string_view text, double& value);

}  // namespace cli
