// The worksheet's screen template and the block copies between it and the screen.
#pragma once

#include "console/console.h"

// The template: every cell of the worksheet, character and attribute.
extern unsigned char scrn_1[con::image_bytes];

// Attributes of `len` cells of the template from column `y` of row `x`:
// reverse or normal. The screen shows them at the next block write.
void rev_1(int x, int y, int len);
void nor_1(int x, int y, int len);

// Puts the built-in text into the template, attributes not yet painted.
void load_template();
// Paints every attribute: normal, with the reverse fields.
void paint_template();
// The two arrows of the UP measurement and the two of the map keys.
void put_arrows();

// The highlight of map `n` in the template, on or off.
void do_map(int n);
void undo_map(int n);

// Writes `text` from (col,row) by plain output. A text may run on past its
// field; whatever an earlier, longer text left in the `reach` cells from
// `col` on gets the worksheet's own characters back, so no stale digit stays.
void show_field(int col, int row, const char* text, int reach);

// How far the texts of each kind of field can reach: an angle's (a negative
// or a large one runs on), a distance's (100 cm or more takes the blank
// before " cm") and the map size's (a width of 100 cm or more).
constexpr int angle_reach = 14;
constexpr int distance_reach = 6;
constexpr int map_size_reach = 13;

// Template to screen, whole or row 25 alone; screen rows 1 to 24 to template.
void full_redraw();
void cmd_line_redraw();
void template_refresh();
