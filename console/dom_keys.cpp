/*
 * Turns a browser's key name into PC key codes by trying rules in a fixed order. dom_key refuses
 * Ctrl and Meta, then takes Shift+Tab, then Alt with a single character, then the table of names,
 * and last a typed character. Shift+Tab and Alt go through escape_key as the bytes a terminal
 * would send, so both kinds of input share one table.
 */
#include "console/dom_keys.h"

#include <string>

#include "console/keymap.h"

namespace con {
namespace {

// F5 and F12 are left out: the browser reloads with one and opens its tools
// with the other.
// clang-format off
constexpr dom_named_key named_keys[] = {
    {"ArrowUp", ext_key(72)},   {"ArrowDown", ext_key(80)}, {"ArrowRight", ext_key(77)},
    {"ArrowLeft", ext_key(75)}, {"Home", ext_key(71)},      {"End", ext_key(79)},
    {"Insert", ext_key(82)},    {"Delete", ext_key(83)},    {"PageUp", ext_key(73)},
    {"PageDown", ext_key(81)},
    {"F1", ext_key(59)}, {"F2", ext_key(60)}, {"F3", ext_key(61)}, {"F4", ext_key(62)},
    {"F6", ext_key(64)}, {"F7", ext_key(65)}, {"F8", ext_key(66)}, {"F9", ext_key(67)},
    {"F10", ext_key(68)}, {"F11", ext_key(133)},
    {"Enter", pc_key(13)}, {"Backspace", pc_key(8)}, {"Escape", pc_key(27)}, {"Tab", pc_key(9)},
};
// clang-format on

bool named(std::string_view key, key_codes& out) {
    for (const dom_named_key& k : named_keys)
        if (k.name == key) {
            out = k.key;
            return true;
        }
    return false;
}

// The terminal sends Alt with a key as ESC and then the key's own bytes.
std::string_view terminal_bytes(std::string_view key) {
    if (key == "Enter") return "\r";
    if (key == "Backspace") return "\x7f";
    if (key == "Tab") return "\t";
    return key;
}

// True for exactly one UTF-8 sequence. utf8_length gives 0 for an ASCII lead, so "a" passes by its
// size of 1 while "ArrowUp" and "F1" fail.
bool one_character(std::string_view key) {
    if (key.empty()) return false;
    const int length = utf8_length(static_cast<unsigned char>(key[0]));
    return length > 0 ? static_cast<std::size_t>(length) == key.size() : key.size() == 1;
}

}  // namespace

const dom_named_key* dom_key_table(std::size_t& count) {
    count = sizeof named_keys / sizeof named_keys[0];
    return named_keys;
}

bool dom_key(std::string_view key, bool ctrl, bool alt, key_codes& out, bool shift, bool meta) {
    if (ctrl || meta) return false;
    // Must precede the table, where Tab would match and lose its Shift.
    if (key == "Tab" && shift) {
        out = escape_key("[Z");
        return true;
    }
    const std::string_view bytes = terminal_bytes(key);
    // Alt with a longer name such as ArrowUp falls through to the table and gives the plain key.
    if (alt && one_character(bytes)) {
        out = escape_key(std::string(bytes));
        return true;
    }
    if (named(key, out)) return true;
    if (!one_character(key)) return false;
    const unsigned char lead = static_cast<unsigned char>(key[0]);
    out = key.size() == 1 ? byte_key(lead) : utf8_key(std::string(key));
    return true;
}

}  // namespace con
