#include "worksheet/pager.h"

#include "console/screen.h"

namespace {

constexpr int shade = 0xB1;  // the medium-shade block of the PC character set

// The status line on row 25 is three pieces: the page number (15 characters),
// then these two (38 and 24 characters).
constexpr const char* status_keys = "PRESS:\xB1<ENTER>\xB1<\x19>\xB1<Pg Dn>\xB1<\x18>\xB1<Pg Up>";
constexpr const char* status_exit = "\xB1\xB1+++ <Esc> to EXIT +++\xB1";

// Each action returns true only when the pager is to end. `ch` is the key.

bool next_page(const info_page* msg, int& pg, int n, int) {
    if (++pg > n) {
        beep();
        pg = n;
    } else {
        page(msg, pg, n);
    }
    return false;
}

bool previous_page(const info_page* msg, int& pg, int n, int) {
    if (--pg < 0) {
        beep();
        pg = 0;
    } else {
        page(msg, pg, n);
    }
    return false;
}

bool first_page(const info_page* msg, int& pg, int n, int) {
    if (pg == 0) {
        beep();
    } else {
        pg = 0;
        page(msg, pg, n);
    }
    return false;
}

bool last_page(const info_page* msg, int& pg, int n, int) {
    if (pg == n) {
        beep();
    } else {
        pg = n;
        page(msg, pg, n);
    }
    return false;
}

// The page shown is drawn again, without a bell; a digit past the last page
// does nothing.
bool numbered_page(const info_page* msg, int& pg, int n, int ch) {
    if (ch - '1' > n) return false;
    pg = ch - '1';
    page(msg, pg, n);
    return false;
}

bool leave(const info_page*, int&, int, int) { return true; }

// A typed key and the scan code of an extended key are looked up alike, so
// G, H, I, O, P and Q act as Home, Up, PgUp, End, Down and PgDn, and Alt+N
// (scan code 0x31) as the digit 1. Lower-case letters are not listed.
struct pager_key {
    int first, last;  // a range of key codes
    bool (*act)(const info_page* msg, int& pg, int n, int ch);
};

constexpr pager_key pager_keys[] = {
    {13, 13, next_page},          // Enter
    {27, 27, leave},              // Esc
    {0x47, 0x47, first_page},     // Home, G
    {0x48, 0x48, previous_page},  // Up, H
    {0x49, 0x49, previous_page},  // PgUp, I
    {0x4F, 0x4F, last_page},      // End, O
    {0x50, 0x50, next_page},      // Down, P
    {0x51, 0x51, next_page},      // PgDn, Q
    {'1', '9', numbered_page},    // the page of that number
};

// Any key not listed does nothing, and rings no bell.
bool act_on_key(int ch, const info_page* msg, int& pg, int n) {
    for (const pager_key& k : pager_keys)
        if (ch >= k.first && ch <= k.last) return k.act(msg, pg, n, ch);
    return false;
}

}  // namespace

void page(const info_page* msg, int pg, int n) {
    con::clrscr();
    con::textattr(attr_normal);
    // Each line fills its row exactly: the cursor wraps to the next row by itself.
    for (const char* line : msg[pg]) con::cprintf("%s", line);
    con::textattr(attr_reverse);
    con::cprintf("[SCRN# %1d of %1d]%c", pg + 1, n + 1, shade);
    con::cprintf("%s", status_keys);
    con::cprintf("%s", status_exit);
    con::textattr(attr_plain);
}

void help(const info_page* msg, int n) {
    int pg = 0;
    page(msg, pg, n);
    int ch;
    do {
        clr_kybrd();  // keys typed while the page was drawn are dropped
        ch = con::getch();
        if (ch == 0) ch = con::getch();  // an extended key: its scan code
    } while (!act_on_key(ch, msg, pg, n));
}
