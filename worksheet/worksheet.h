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

// Where each value field of the worksheet starts.
struct field_pos {
    int col, row;
};
constexpr field_pos loc_lat_field{55, 4};
constexpr field_pos loc_lng_field{55, 5};
constexpr field_pos map_size_field{6, 5};
constexpr field_pos mode_label{50, 7};
constexpr field_pos up_field{53, 13};
constexpr field_pos over_field{63, 17};
constexpr field_pos corner_label{49, 21};
constexpr field_pos se_lat_field{64, 22};
constexpr field_pos se_lng_field{64, 23};

// Writes `text` into field `f` by plain output. A text may run on past its
// field; whatever an earlier, longer text left in the `reach` cells from the
// field's first on gets the worksheet's own characters back, so no stale
// digit stays.
void show_field(field_pos f, const char* text, int reach);

// The same cells in the template alone, the screen untouched.
void template_field(field_pos f, const char* text, int reach);

// How far the texts of each kind of field can reach: an angle's (a negative
// or a large one runs on), a distance's (100 cm or more takes the blank
// before " cm") and the map size's (a width of 100 cm or more).
constexpr int angle_reach = 14;
constexpr int distance_reach = 6;
constexpr int map_size_reach = 13;
// The two labels take texts of their own width.
constexpr int mode_label_reach = 4;
constexpr int corner_label_reach = 6;

// Template to screen, whole or row 25 alone; screen rows 1 to 24 to template.
void full_redraw();
void cmd_line_redraw();
void template_refresh();
