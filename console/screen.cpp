#include "console/screen.h"

#include "shell/worksheet.h"

unsigned char scrn_buff[con::image_bytes];

namespace {

// Cells past the end of the row are left alone.
void mark(int row, int col, int len, int attribute) {
    if (row < 1 || row > con::screen_rows || col < 1) return;
    for (int c = col; c < col + len && c <= con::screen_cols; ++c)
        scrn_1[con::cell_offset(c, row) + 1] = static_cast<unsigned char>(attribute);
}

}  // namespace

void rev_1(int x, int y, int len) { mark(x, y, len, attr_reverse); }
void nor_1(int x, int y, int len) { mark(x, y, len, attr_normal); }

void clr_cmd_line() {
    con::gotoxy(1, con::screen_rows);
    con::clreol();
}

void clr_kybrd() {
    while (con::kbhit()) con::getch();
}

void beep() { con::printf("%c", 7); }

void rev_printf(const char* text) {
    con::textattr(attr_reverse);
    con::cprintf("%s", text);
    con::textattr(attr_plain);
}

void push_scrn() {
    con::window(1, 1, con::screen_cols, con::screen_rows);
    con::gettext(1, 1, con::screen_cols, con::screen_rows, scrn_buff);
}

void pop_scrn() { con::puttext(1, 1, con::screen_cols, con::screen_rows, scrn_buff); }
