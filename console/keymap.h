// Terminal input bytes to PC keystrokes: escape sequences to extended keys,
// single bytes to the codes a PC keyboard gives, UTF-8 to code page 437.
#pragma once

#include <string>

#include "console/backend.h"

namespace con {

enum class sequence_progress { incomplete, complete };

// Whether the bytes read after an ESC form a whole escape sequence yet.
sequence_progress escape_sequence_progress(const std::string& after_esc);

// The keystroke a complete escape sequence stands for. False for one that
// names no key the program knows: such a sequence is dropped whole.
bool escape_key(const std::string& after_esc, key_codes& key);

// The keystroke for one byte that is neither ESC nor part of a UTF-8 character.
key_codes byte_key(unsigned char byte);

// Total length of the UTF-8 sequence that starts with `lead`; 0 if it is no lead byte.
int utf8_length(unsigned char lead);
// The one code from 128 to 255 that a typed non-ASCII character gives.
key_codes utf8_key(const std::string& bytes);

}  // namespace con
