// Terminal input bytes to PC keystrokes: escape sequences to extended keys,
// single bytes to the codes a PC keyboard gives, UTF-8 to code page 437.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/backend.h"

namespace con {

enum class sequence_progress { incomplete, complete };

// Whether the bytes read after an ESC form a whole escape sequence yet.
sequence_progress escape_sequence_progress(const std::string& after_esc);

// The scan code of every escape sequence that names no key of the PC
// keyboard: a code that no command and no pager key takes, so that such a
// key rings the bell wherever an unknown extended key does.
constexpr unsigned char unknown_scan = 0xFF;

// Ctrl+L: redraws the terminal and never reaches the program as a key.
constexpr unsigned char repaint_byte = 0x0C;

// The keystroke a complete escape sequence stands for; one with
// unknown_scan when it names no key the PC keyboard has.
key_codes escape_key(const std::string& after_esc);

// What a terminal sends for a key, normalised (escape sequences without
// modifier parameters), and the codes a PC keyboard gives for that key.
struct terminal_key {
    std::string_view input;
    key_codes key;
};

// The whole table, for tests.
const terminal_key* terminal_key_table(std::size_t& count);

// The keystroke for one byte that is neither ESC nor part of a UTF-8 character.
key_codes byte_key(unsigned char byte);

// Total length of the UTF-8 sequence that starts with `lead`; 0 if it is no lead byte.
int utf8_length(unsigned char lead);
// The one code from 128 to 255 that a typed non-ASCII character gives.
key_codes utf8_key(const std::string& bytes);

}  // namespace con
