/*
 * Builds the lines of the size message by greedy word wrapping; each sentence is wrapped on its
 * own, so the second starts a new line.
 */
#include "console/size_message.h"

#include <algorithm>
#include <cstdio>

#include "console/backend.h"

// Plain string work and snprintf, no string streams: these would bring the
// whole locale machinery of the C++ runtime into the program.
namespace con {

std::vector<std::string> wrap_words(const std::string& text, int width) {
    std::vector<std::string> lines;
    // With a width of 0 the cutting loop below would erase nothing and never end.
    if (width < 1) return lines;
    const size_t w = static_cast<size_t>(width);
    std::string line;
    for (size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
        size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        start = text.find_first_not_of(' ', end);
        if (!line.empty() && line.size() + 1 + word.size() <= w) {
            line += ' ' + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // At width 4, "abcdefghij" gives "abcd" and "efgh"; "ij" stays in line, where a following
        // "k" still fits.
        for (; word.size() > w; word.erase(0, w)) lines.push_back(word.substr(0, w));
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> size_message(int width, int height) {
    // Four 32-bit numbers of at most 11 characters make 89 in all, so nothing is cut.
    char first[96];
    std::snprintf(first, sizeof first, "QUADFIX needs a terminal of %dx%d; this one is %dx%d.",
                  screen_cols, screen_rows, width, height);
    std::vector<std::string> lines = wrap_words(first, width);
    for (const std::string& line :
         wrap_words("Make the window larger to see the worksheet.", width))
        lines.push_back(line);
    return lines;
}

}  // namespace con
