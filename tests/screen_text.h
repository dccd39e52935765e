// Reading the console's image in tests: rows as UTF-8 text, attributes as letters.
#pragma once

#include <string>

#include "console/console.h"
#include "console/cp437.h"

namespace test {

inline void append_utf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Columns `from` to `to` of `row` as the terminal shows them.
inline std::string text(int row, int from = 1, int to = con::screen_cols) {
    std::string s;
    for (int col = from; col <= to; ++col) append_utf8(s, con::cp437_glyph(con::char_at(col, row)));
    return s;
}

// One letter per cell: R reverse 0x70, N normal 0x1E, P plain 0x07, ? other.
inline std::string attrs(int row, int from = 1, int to = con::screen_cols) {
    std::string s;
    for (int col = from; col <= to; ++col) {
        switch (con::attr_at(col, row)) {
            case 0x70: s += 'R'; break;
            case 0x1E: s += 'N'; break;
            case 0x07: s += 'P'; break;
            default: s += '?'; break;
        }
    }
    return s;
}

}  // namespace test
