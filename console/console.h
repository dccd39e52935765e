// The text console: an 80x25 image of character cells with one window, one
// cursor and one current attribute. Presentation and keys belong to a backend
// (console/backend.h); nothing here knows what is on the other side.
#pragma once

#include "console/backend.h"

namespace con {

// Routes presentation and keys to `b` and resets the console: blank screen in
// 0x07, whole-screen window, cursor at (1,1), attribute 0x07, no keys pending.
void attach(backend& b);

void window(int left, int top, int right, int bottom);
void gotoxy(int col, int row);
int wherex();
int wherey();
void textattr(int attr);

// Attribute output: cells get the current attribute; wraps at the window's
// right edge and scrolls the window at its bottom.
int cprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Plain output: cells keep their attributes.
int printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

void clreol();
void clrscr();

// Block copies in absolute coordinates, each cell a character byte and then
// an attribute byte. False, and nothing copied, for a rectangle off screen.
bool gettext(int left, int top, int right, int bottom, unsigned char* dest);
bool puttext(int left, int top, int right, int bottom, const unsigned char* src);

// Hands the image to the backend now, where it changed since it was last
// presented: output is otherwise presented when the program next waits.
void present_now();

int getch();
int getche();
bool kbhit();
void delay(int ms);

// The image as it stands, for backends and tests.
const unsigned char* image();
unsigned char char_at(int col, int row);
unsigned char attr_at(int col, int row);
int current_attr();

}  // namespace con
