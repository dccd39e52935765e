// Writes, as a C++ header on standard output, the worksheet image and the
// cursor cell at the moment the program first waits for a command key: the
// glyph and the PC attribute of every cell.
#include <cstdio>

#include "console/console.h"
#include "console/cp437.h"
#include "console/scripted.h"
#include "worksheet/quadfix.h"

int main() {
    con::scripted keys;  // no keys: the session ends at the first key read
    con::attach(keys);
    try {
        quadfix();
    } catch (const con::session_ended&) {
    }
    const unsigned char* image = con::image();
    std::printf("// The worksheet at start-up, written by make_image.\n#pragma once\n\n");
    std::printf("constexpr int image_cursor_col = %d;\nconstexpr int image_cursor_row = %d;\n\n",
                con::wherex(), con::wherey());
    std::printf("constexpr unsigned short image_glyph[%d] = {",
                con::screen_cols * con::screen_rows);
    for (int cell = 0; cell < con::screen_cols * con::screen_rows; ++cell)
        std::printf("%s0x%04X,", cell % 12 ? " " : "\n    ",
                    static_cast<unsigned>(con::cp437_glyph(image[2 * cell])));
    std::printf("\n};\n\nconstexpr unsigned char image_attr[%d] = {",
                con::screen_cols * con::screen_rows);
    for (int cell = 0; cell < con::screen_cols * con::screen_rows; ++cell)
        std::printf("%s0x%02X,", cell % 16 ? " " : "\n    ", image[2 * cell + 1]);
    std::printf("\n};\n");
    return 0;
}
