/*
 * Keeps an image of the text screen in memory, two bytes a cell, and copies blocks between it and
 * the console. The image is built in order: load_template fills both bytes of each cell, then
 * paint_template sets the attributes and put_arrows replaces four characters. Highlights change
 * the image alone and need a redraw to be seen. A value goes to the screen through show_field or
 * to the image through template_field, and both fill leftover cells from the same built-in text.
 */
#include "worksheet/worksheet.h"

#include <algorithm>
#include <cstring>

#include "console/screen.h"

unsigned char scrn_1[con::image_bytes];

namespace {

// The worksheet as built in, 80 characters a row. Start-up puts the four
// arrows over the bars at (43,11) and (43,17) and the XX at (7,25).
const char* const worksheet_rows[con::screen_rows] = {
    "QUADFIX.EXE      ++ FIND OR PLOT A GEOGRAPHIC POINT ON A MAP ++                 ",
    "                                                                                ",
    "+-------------- Maps --------------+          +-----------------+               ",
    "|      lng x lat     in/mi         |          | lat N  dd mm ss |        <lng>  ",
    "| #       size       scale    tick |          | lng W  dd mm ss |          |    ",
    "+----------------------------------+          +-----------------+          |    ",
    "|<1>  7.5'  x 7.5'  1:24.000   2.5'|      | /         a location on map    |    ",
    "|<2>  7.5'  x 7.5'  1:25.000   2.5'|     -+-                               |    ",
    "|<3>  15'   x 15'   1:62.500   5.0'|      |                                |    ",
    "|<4>  52.5' x 30.0' 1:150.000  7.5'|                                       |    ",
    "|<5>  60'   x 30'   1:100.000  7.5'|      |                                |    ",
    "|<6>  2dg   x 1dg   1:250.000 15.0'|      |                                |    ",
    "|<7>  7.5   x 7.5   1:20.000   2.5'|   measure UP < ##.## cm >             |    ",
    "+----------------------------------+      |                                |    ",
    "  TO FIND OR PLOT A LOCATION ON A MAP.    |                                |    ",
    "                                          |                                |    ",
    "  1. SELECT the Map you are using.        |    measure OVER < ##.## cm >   |    ",
    "                                          *<-----------------------------> |    ",
    "  2. ENTER the LATITUDE & LONGITUDE   <lat> -------------------------------+    ",
    "     COORDINATES for the SE CORNER.                                       /     ",
    "  3. SELECT <F>ind or <P>lot a LOCATION.               +-----------------+      ",
    "                                                  SE   | lat N  dd mm ss |      ",
    "                                                CORNER | LNG w  dd mm ss |      ",
    "                                                       +-----------------+      ",
    "PRESS XX to Select <M>ap <S>E CORNR lt/llg <F>ind <P>lot <?/I>nfo <Esc/Q>uit < >",
};

// Attribute byte of the template as built in; start-up paints every cell.
constexpr unsigned char unpainted = 0x20;

// Row comes first here but column first in arrow, so the two tables' initialisers read in opposite
// orders. Both count from 1.
struct cell_run {
    int row, col, len;
};

// The reverse-video cells: title bar, location fields, mode label, location
// mark, UP and OVER labels and fields, SE fields, command line.
constexpr cell_run reverse_runs[] = {
    {1, 1, 80},  {4, 55, 9},  {5, 55, 9},  {7, 50, 4},  {8, 43, 1},  {13, 48, 2},
    {13, 53, 8}, {17, 56, 4}, {17, 63, 8}, {22, 64, 9}, {23, 64, 9}, {25, 1, 80},
};

struct arrow {
    int col, row;
    unsigned char code;
};

constexpr arrow arrows[] = {{43, 11, 0x18}, {43, 17, 0x19}, {7, 25, 0x18}, {8, 25, 0x19}};

constexpr int map_row_offset = 6;  // map n is listed on row n + 6
// Columns 2 to 35 are the inside of the Maps box, so a highlight leaves its borders in columns 1
// and 36 alone.
constexpr int map_row_first_col = 2;
constexpr int map_row_len = 34;

// Cells past the end of the row are left alone.
void mark(int row, int col, int len, int attribute) {
    // A bad row or starting column drops the whole run, even where its later cells would be on the
    // screen.
    if (row < 1 || row > con::screen_rows || col < 1) return;
    for (int c = col; c < col + len && c <= con::screen_cols; ++c)
        scrn_1[con::cell_offset(c, row) + 1] = static_cast<unsigned char>(attribute);
}

// What the worksheet shows at a cell before any value is written there.
unsigned char builtin_char(int col, int row) {
    // The arrows are looked up first because the rows hold bars and an XX in those cells.
    for (const arrow& a : arrows)
        if (a.col == col && a.row == row) return a.code;
    return static_cast<unsigned char>(worksheet_rows[row - 1][col - 1]);
}

}  // namespace

// Here x is the row and y the column, the reverse of con::gotoxy. The characters under the run
// stay as they are.
void rev_1(int x, int y, int len) { mark(x, y, len, attr_reverse); }
void nor_1(int x, int y, int len) { mark(x, y, len, attr_normal); }

// Wipes field texts, arrows and highlights from the image, so the other two set-up steps must come
// after it.
void load_template() {
    for (int row = 1; row <= con::screen_rows; ++row)
        for (int col = 1; col <= con::screen_cols; ++col) {
            scrn_1[con::cell_offset(col, row)] =
                static_cast<unsigned char>(worksheet_rows[row - 1][col - 1]);
            scrn_1[con::cell_offset(col, row) + 1] = unpainted;
        }
}

void paint_template() {
    // Normal goes on first, since the reverse runs lie on top of it. This also clears a map
    // highlight, which needs do_map again.
    for (int row = 1; row <= con::screen_rows; ++row) nor_1(row, 1, con::screen_cols);
    for (const cell_run& r : reverse_runs) rev_1(r.row, r.col, r.len);
}

void put_arrows() {
    for (const arrow& a : arrows) scrn_1[con::cell_offset(a.col, a.row)] = a.code;
}

// Map 1 gives row 7 and map 7 row 13; n is not checked against that range.
void do_map(int n) { rev_1(n + map_row_offset, map_row_first_col, map_row_len); }
void undo_map(int n) { nor_1(n + map_row_offset, map_row_first_col, map_row_len); }

void show_field(field_pos f, const char* text, int reach) {
    con::gotoxy(f.col, f.row);
    con::printf("%s", text);
    int end = std::min(f.col + reach - 1, con::screen_cols);
    // Output carries on from where the text ended. In up_field with reach 6, "12.50" fills columns
    // 53 to 57 and column 58 gets its blank back, removing the last digit of an earlier "100.00".
    for (int c = f.col + static_cast<int>(std::strlen(text)); c <= end; ++c)
        con::printf("%c", builtin_char(c, f.row));
}

void template_field(field_pos f, const char* text, int reach) {
    int len = static_cast<int>(std::strlen(text));
    // A text longer than reach is still written in full, up to the last column; an empty one
    // restores the placeholder over reach cells. Attributes are untouched.
    int end = std::min(f.col + std::max(len, reach) - 1, con::screen_cols);
    for (int c = f.col; c <= end; ++c)
        scrn_1[con::cell_offset(c, f.row)] =
            c - f.col < len ? static_cast<unsigned char>(text[c - f.col]) : builtin_char(c, f.row);
}

// Screen text that is not in the image is overwritten, so call template_refresh first to keep it.
void full_redraw() { con::puttext(1, 1, con::screen_cols, con::screen_rows, scrn_1); }

void cmd_line_redraw() {
    const int row = con::screen_rows;
    con::window(1, row, con::screen_cols, row);
    con::puttext(1, row, con::screen_cols, row, scrn_1 + con::cell_offset(1, row));
    // Leaves the window at full screen, whatever it was before the call.
    con::window(1, 1, con::screen_cols, con::screen_rows);
}

// Stops one row short, so the image keeps its own command line whatever the screen shows there.
void template_refresh() { con::gettext(1, 1, con::screen_cols, con::screen_rows - 1, scrn_1); }
