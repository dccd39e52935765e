#include "console/size_message.h"

#include <sstream>

#include "console/backend.h"

namespace con {

std::vector<std::string> wrap_words(const std::string& text, int width) {
    std::vector<std::string> lines;
    if (width < 1) return lines;
    const size_t w = static_cast<size_t>(width);
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() <= w) {
            line += ' ' + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        for (; word.size() > w; word.erase(0, w)) lines.push_back(word.substr(0, w));
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> size_message(int width, int height) {
    std::ostringstream first;
    first << "QUADFIX needs a terminal of " << screen_cols << 'x' << screen_rows << "; this one is "
          << width << 'x' << height << '.';
    std::vector<std::string> lines = wrap_words(first.str(), width);
    for (const std::string& line :
         wrap_words("Make the window larger to see the worksheet.", width))
        lines.push_back(line);
    return lines;
}

}  // namespace con
