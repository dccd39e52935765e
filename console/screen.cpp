/*
 * Thin helpers over the console calls, with a one-level screen save: each push_scrn overwrites
 * scrn_buff.
 */
#include "console/screen.h"

unsigned char scrn_buff[con::image_bytes];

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

// The full-screen window stays in force afterwards, since pop_scrn puts back only the cells.
void push_scrn() {
    con::window(1, 1, con::screen_cols, con::screen_rows);
    con::gettext(1, 1, con::screen_cols, con::screen_rows, scrn_buff);
}

void pop_scrn() { con::puttext(1, 1, con::screen_cols, con::screen_rows, scrn_buff); }
