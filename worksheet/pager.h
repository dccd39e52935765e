// The info pages, one screen at a time, until Esc.
#pragma once

#include "worksheet/map_info.h"

// Draws page `pg` (from 0) of `msg`, with `n` + 1 pages named in the status line.
void page(const info_page* msg, int pg, int n);

// Pages through `msg`, whose last page is `n` (from 0), from its first page
// until Esc. The caller saves and restores the screen around it.
void help(const info_page* msg, int n);
