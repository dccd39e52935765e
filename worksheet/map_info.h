// The built-in info text: six pages of 24 lines, each line 80 printable
// characters and a terminator.
#pragma once

constexpr int info_pages = 6;
constexpr int info_lines = 24;
constexpr int info_line_bytes = 81;

using info_page = char[info_lines][info_line_bytes];

extern const info_page map_info[info_pages];
