// Small screen and keyboard routines shared by the whole program.
#pragma once

#include "console/console.h"

constexpr int attr_reverse = 0x70;
constexpr int attr_normal = 0x1E;
constexpr int attr_plain = 0x07;

// One saved screen, for the info pages.
extern unsigned char scrn_buff[con::image_bytes];

void clr_cmd_line();
void clr_kybrd();
void beep();
// Writes `text` at the cursor in reverse video; leaves the plain attribute current.
void rev_printf(const char* text);
void push_scrn();
void pop_scrn();
