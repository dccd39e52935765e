// Typed text as a message may show it: nothing in it can move the cursor,
// change the terminal's colours or break a line, and a long text is cut.
#pragma once

#include <cstddef>
#include <string>

namespace cli {

// The most characters of a typed text that a message shows.
constexpr std::size_t shown_characters = 40;

// `typed` made safe to print: each control character (below 0x20, 0x7F, and
// the C1 controls U+0080 to U+009F) and each byte that is not part of valid
// UTF-8 is written as \xNN, with two lower-case hexadecimal digits; valid
// UTF-8 such as a degree sign stays as it is. A text of more than
// shown_characters characters (a character being one UTF-8 sequence or one
// escaped byte) is cut after that many, and "..." marks the cut.
std::string printable(const std::string& typed);

// printable(typed) between single quotes, as messages quote what was typed:
// '34\x1b', '1234567890123456789012345678901234567890...'.
std::string quoted(const std::string& typed);

}  // namespace cli
