// What the terminal shows while it is too small for the worksheet.
#pragma once

#include <string>
#include <vector>

namespace con {

// The message for a terminal of `width` x `height`, wrapped at blanks to
// `width` columns (a word longer than that is cut), one string per row.
std::vector<std::string> size_message(int width, int height);

// `text` wrapped at blanks to lines of at most `width` characters.
std::vector<std::string> wrap_words(const std::string& text, int width);

}  // namespace con
