// The reference for the benchmark: the least a curses program can do to show
// the worksheet. It draws the same 80x25 image in the same colours, waits for
// a key, answers it with one line in reverse video on the bottom row, and
// ends at the next key. It uses curses and the C library alone.
#include <curses.h>

#include <clocale>

#include "reference_image.h"

namespace {

constexpr int cols = 80;
constexpr int rows = 25;

// PC colour numbers (blue 1, red 4) in curses' order.
constexpr short pc_colour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short pair_of[128];
short next_pair = 1;

// The colour pair of a PC attribute, made on first use; a bright foreground
// takes the bright colour where there are 16, bold where there are 8.
short pair_for(unsigned char attribute, attr_t& attrs) {
    int fg = attribute & 0x0F;
    short fg_colour = pc_colour[fg & 0x07];
    if (fg & 0x08) {
        if (COLORS >= 16)
            fg_colour = static_cast<short>(fg_colour + 8);
        else
            attrs |= A_BOLD;
    }
    int index = attribute & 0x7F;
    if (pair_of[index] == 0) {
        init_pair(next_pair, fg_colour, pc_colour[(attribute >> 4) & 0x07]);
        pair_of[index] = next_pair++;
    }
    return pair_of[index];
}

void draw_image() {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            int cell = row * cols + col;
            attr_t attrs = A_NORMAL;
            short pair = pair_for(image_attr[cell], attrs);
            wchar_t text[2] = {static_cast<wchar_t>(image_glyph[cell]), L'\0'};
            cchar_t cc;
            setcchar(&cc, text, attrs, pair, nullptr);
            mvadd_wch(row, col, &cc);
        }
    move(image_cursor_row - 1, image_cursor_col - 1);
    refresh();
}

}  // namespace

int main() {
    std::setlocale(LC_CTYPE, "");
    initscr();
    cbreak();
    noecho();
    nonl();
    start_color();
    draw_image();
    getch();
    attr_t attrs = A_NORMAL;
    attrset(COLOR_PAIR(pair_for(0x70, attrs)));
    mvaddstr(rows - 1, 0, "ANY KEY ENDS THE REFERENCE < >");
    clrtoeol();
    move(rows - 1, 28);
    refresh();
    getch();
    endwin();
    return 0;
}
