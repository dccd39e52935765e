// Small screen and keyboard routines shared by the whole program.
#pragma once

#include "console/console.h"

constexpr int attr_reverse = 0x70;
constexpr int attr_normal = 0x1E;
constexpr int attr_plain = 0x07;

// One saved screen, for the info pages.
extern unsigned char scrn_buff[con::image_bytes];

// Attributes of `len` cells of the screen template from column `y` of row
// `x`: reverse or normal. The screen shows them at the next block write.
void rev_1(int x, int y, int len);
void nor_1(int x, int y, int len);

void clr_cmd_line();
void clr_kybrd();
void beep();
// Writes `text` at the cursor in reverse video; leaves the plain attribute current.
void rev_printf(const char* text);
void push_scrn();
void pop_scrn();
