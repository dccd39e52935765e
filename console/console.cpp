/*
 * Keeps a text screen in memory and draws on it, passing it to the attached backend only when the
 * program waits, rings the bell or asks for it. Output is formatted by write_formatted and goes
 * character by character through put, which writes the cell and lets advance move the cursor. All
 * of it works on one set of globals with no locking: cells, window, cursor, attribute and key
 * queue. attach comes first, since without a backend nothing is shown and getch throws.
 */
#include "console/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/backend.h"

namespace con {
namespace {

// Absolute screen cells counted from 1, both edges included, so a width is right - left + 1.
struct rect {
    int left, top, right, bottom;
};

const rect whole_screen{1, 1, screen_cols, screen_rows};

unsigned char cells[image_bytes];
rect win = whole_screen;
int cur_col = 1;  // absolute
int cur_row = 1;
int attr = 0x07;
backend* out = nullptr;
bool dirty = true;
// Set when a character filled the window's bottom-right cell: the window
// scrolls only when another character follows, so that filling the last
// cell never moves the screen.
bool wrap_pending = false;

// Codes read from the backend and not yet taken: at most one keystroke.
unsigned char queued[2];
int queued_count = 0;

bool on_screen(const rect& r) {
    return r.left >= 1 && r.top >= 1 && r.right <= screen_cols && r.bottom <= screen_rows &&
           r.left <= r.right && r.top <= r.bottom;
}

void present() {
    if (dirty && out) {
        out->show(cells, cur_col, cur_row);
        dirty = false;
    }
}

void fill_row(int row, int from, int to, int a) {
    for (int col = from; col <= to; ++col) {
        cells[cell_offset(col, row)] = ' ';
        cells[cell_offset(col, row) + 1] = static_cast<unsigned char>(a);
    }
}

void scroll_window_up() {
    for (int row = win.top; row < win.bottom; ++row) {
        std::memmove(&cells[cell_offset(win.left, row)], &cells[cell_offset(win.left, row + 1)],
                     static_cast<size_t>(win.right - win.left + 1) * 2);
    }
    // The freed bottom row takes the current attribute, even when the scroll came from plain
    // output.
    fill_row(win.bottom, win.left, win.right, attr);
}

void advance() {
    if (cur_col == win.right && cur_row == win.bottom) {
        wrap_pending = true;
        return;
    }
    if (++cur_col <= win.right) return;
    cur_col = win.left;
    ++cur_row;
}

void move_to(int col, int row) {
    cur_col = col;
    cur_row = row;
    wrap_pending = false;
    dirty = true;
}

// One character of output. Bell and backspace are controls; every other
// code, controls included, shows as its glyph.
void put(unsigned char c, bool keep_attr) {
    dirty = true;
    if (c == 7) {
        // Show first what was written before the bell, so that sound and screen keep their order.
        present();
        if (out) out->bell();
        return;
    }
    // Backspace only moves the cursor and erases nothing; at the window's left edge it stays put
    // rather than climb a row.
    if (c == 8) {
        if (wrap_pending)
            move_to(cur_col, cur_row);  // back onto the last cell
        else if (cur_col > win.left)
            move_to(cur_col - 1, cur_row);
        return;
    }
    if (wrap_pending) {
        scroll_window_up();
        move_to(win.left, win.bottom);
    }
    int at = cell_offset(cur_col, cur_row);
    cells[at] = c;
    if (!keep_attr) cells[at + 1] = static_cast<unsigned char>(attr);
    advance();
}

int write_formatted(bool keep_attr, const char* fmt, va_list ap) {
    va_list again;
    va_copy(again, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    std::string large;
    const char* text = small;
    // n leaves out the terminator: 255 characters fit in small, 256 need the second pass, which
    // reads the copied arguments because the first used up ap.
    if (n >= static_cast<int>(sizeof small)) {
        large.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&large[0], large.size(), fmt, again);
        text = large.c_str();
    }
    va_end(again);
    // Counting to n rather than stopping at a NUL lets "%c" with 0 write a cell; a negative n from
    // a format error writes nothing.
    for (int i = 0; i < n; ++i) put(static_cast<unsigned char>(text[i]), keep_attr);
    return n;
}

}  // namespace

void attach(backend& b) {
    out = &b;
    win = whole_screen;
    move_to(1, 1);
    // Must be set before the fill below, which blanks the cells with it.
    attr = 0x07;
    for (int row = 1; row <= screen_rows; ++row) fill_row(row, 1, screen_cols, attr);
    queued_count = 0;
    dirty = true;
}

void window(int left, int top, int right, int bottom) {
    rect r{left, top, right, bottom};
    if (!on_screen(r)) return;
    win = r;
    move_to(left, top);
}

void gotoxy(int col, int row) {
    // With the window's left edge at 11, column 3 is 11 + 3 - 1 = 13 on the screen, and wherex
    // turns 13 back into 3.
    int c = win.left + col - 1;
    int r = win.top + row - 1;
    if (c < win.left || c > win.right || r < win.top || r > win.bottom) return;
    move_to(c, r);
}

int wherex() { return cur_col - win.left + 1; }
int wherey() { return cur_row - win.top + 1; }

void textattr(int a) { attr = a & 0xFF; }
int current_attr() { return attr; }

int cprintf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = write_formatted(false, fmt, ap);
    va_end(ap);
    return n;
}

int printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = write_formatted(true, fmt, ap);
    va_end(ap);
    return n;
}

void clreol() {
    fill_row(cur_row, cur_col, win.right, attr);
    dirty = true;
}

void clrscr() {
    for (int row = win.top; row <= win.bottom; ++row) fill_row(row, win.left, win.right, attr);
    move_to(win.left, win.top);
}

// dest needs two bytes a cell, 4000 for the whole screen; rows are packed with no gap, the layout
// puttext takes back.
bool gettext(int left, int top, int right, int bottom, unsigned char* dest) {
    if (!on_screen({left, top, right, bottom})) return false;
    size_t width = static_cast<size_t>(right - left + 1) * 2;
    for (int row = top; row <= bottom; ++row, dest += width)
        std::memcpy(dest, &cells[cell_offset(left, row)], width);
    return true;
}

bool puttext(int left, int top, int right, int bottom, const unsigned char* src) {
    if (!on_screen({left, top, right, bottom})) return false;
    size_t width = static_cast<size_t>(right - left + 1) * 2;
    for (int row = top; row <= bottom; ++row, src += width)
        std::memcpy(&cells[cell_offset(left, row)], src, width);
    dirty = true;
    return true;
}

bool kbhit() {
    if (queued_count > 0) return true;
    key_codes k{};
    // A keystroke found here is kept in queued for getch; polling does not present the image.
    if (!out || !out->next_key(k, false)) return false;
    for (int i = 0; i < k.count; ++i) queued[i] = k.code[i];
    queued_count = k.count;
    return queued_count > 0;
}

int getch() {
    if (!out) throw session_ended{1};
    while (queued_count == 0) {
        present();
        key_codes k{};
        out->next_key(k, true);
        for (int i = 0; i < k.count; ++i) queued[i] = k.code[i];
        queued_count = k.count;
    }
    int c = queued[0];
    // An extended key comes out over two calls: Up gives 0 now, and its 72 moves to the front for
    // the next.
    queued[0] = queued[1];
    --queued_count;
    return c;
}

int getche() {
    int c = getch();
    put(static_cast<unsigned char>(c), false);
    return c;
}

void delay(int ms) {
    if (ms <= 0) return;
    present();
    if (out) out->sleep(ms);
}

const unsigned char* image() { return cells; }
// Positions are absolute; the caller keeps col within 1 to 80 and row within 1 to 25.
unsigned char char_at(int col, int row) { return cells[cell_offset(col, row)]; }
unsigned char attr_at(int col, int row) { return cells[cell_offset(col, row) + 1]; }

void present_now() { present(); }

}  // namespace con
