#include "console/keymap.h"

#include <cctype>
#include <string_view>

#include "console/cp437.h"

namespace con {
namespace {

// Several forms per key: terminals, multiplexers and the Linux console
// disagree, and their terminal descriptions list only some.
// clang-format off
constexpr terminal_key terminal_keys[] = {
    {"\033[A", ext_key(72)},  {"\033OA", ext_key(72)},                                // Up
    {"\033[B", ext_key(80)},  {"\033OB", ext_key(80)},                                // Down
    {"\033[C", ext_key(77)},  {"\033OC", ext_key(77)},                                // Right
    {"\033[D", ext_key(75)},  {"\033OD", ext_key(75)},                                // Left
    {"\033[H", ext_key(71)},  {"\033OH", ext_key(71)},  {"\033[1~", ext_key(71)},
    {"\033[7~", ext_key(71)},                                                        // Home
    {"\033[F", ext_key(79)},  {"\033OF", ext_key(79)},  {"\033[4~", ext_key(79)},
    {"\033[8~", ext_key(79)},                                                        // End
    {"\033[2~", ext_key(82)},                                                        // Ins
    {"\033[3~", ext_key(83)},                                                        // Del
    {"\033[5~", ext_key(73)},                                                        // PgUp
    {"\033[6~", ext_key(81)},                                                        // PgDn
    {"\033OP", ext_key(59)},  {"\033[P", ext_key(59)},  {"\033[11~", ext_key(59)},
    {"\033[[A", ext_key(59)},                                                        // F1
    {"\033OQ", ext_key(60)},  {"\033[Q", ext_key(60)},  {"\033[12~", ext_key(60)},
    {"\033[[B", ext_key(60)},                                                        // F2
    {"\033OR", ext_key(61)},  {"\033[R", ext_key(61)},  {"\033[13~", ext_key(61)},
    {"\033[[C", ext_key(61)},                                                        // F3
    {"\033OS", ext_key(62)},  {"\033[S", ext_key(62)},  {"\033[14~", ext_key(62)},
    {"\033[[D", ext_key(62)},                                                        // F4
    {"\033[15~", ext_key(63)}, {"\033[[E", ext_key(63)},                              // F5
    {"\033[17~", ext_key(64)}, {"\033[18~", ext_key(65)}, {"\033[19~", ext_key(66)}, // F6-F8
    {"\033[20~", ext_key(67)}, {"\033[21~", ext_key(68)},                             // F9, F10
    {"\033[23~", ext_key(133)}, {"\033[24~", ext_key(134)},                           // F11, F12
    // Alt with a letter: ESC and then the letter, either case.
    {"\033q", ext_key(0x10)}, {"\033w", ext_key(0x11)}, {"\033e", ext_key(0x12)},
    {"\033r", ext_key(0x13)}, {"\033t", ext_key(0x14)}, {"\033y", ext_key(0x15)},
    {"\033u", ext_key(0x16)}, {"\033i", ext_key(0x17)}, {"\033o", ext_key(0x18)},
    {"\033p", ext_key(0x19)}, {"\033a", ext_key(0x1E)}, {"\033s", ext_key(0x1F)},
    {"\033d", ext_key(0x20)}, {"\033f", ext_key(0x21)}, {"\033g", ext_key(0x22)},
    {"\033h", ext_key(0x23)}, {"\033j", ext_key(0x24)}, {"\033k", ext_key(0x25)},
    {"\033l", ext_key(0x26)}, {"\033z", ext_key(0x2C)}, {"\033x", ext_key(0x2D)},
    {"\033c", ext_key(0x2E)}, {"\033v", ext_key(0x2F)}, {"\033b", ext_key(0x30)},
    {"\033n", ext_key(0x31)}, {"\033m", ext_key(0x32)},
    // Alt with a digit, minus or equals.
    {"\0331", ext_key(120)}, {"\0332", ext_key(121)}, {"\0333", ext_key(122)},
    {"\0334", ext_key(123)}, {"\0335", ext_key(124)}, {"\0336", ext_key(125)},
    {"\0337", ext_key(126)}, {"\0338", ext_key(127)}, {"\0339", ext_key(128)},
    {"\0330", ext_key(129)}, {"\033-", ext_key(130)}, {"\033=", ext_key(131)},
    // Alt with punctuation; a lone "[" is Alt+[ only once the escape wait runs out.
    {"\033[", ext_key(0x1A)}, {"\033]", ext_key(0x1B)}, {"\033;", ext_key(0x27)},
    {"\033'", ext_key(0x28)}, {"\033`", ext_key(0x29)}, {"\033\\", ext_key(0x2B)},
    {"\033,", ext_key(0x33)}, {"\033.", ext_key(0x34)}, {"\033/", ext_key(0x35)},
    // Alt with Enter, Backspace and Tab; Shift+Tab.
    {"\033\r", ext_key(0x1C)}, {"\033\n", ext_key(0x1C)},
    {"\033\x7f", ext_key(0x0E)}, {"\033\b", ext_key(0x0E)},
    {"\033\t", ext_key(0xA5)}, {"\033[Z", ext_key(0x0F)},
    // Single bytes that are not the code of their own key.
    {std::string_view("\0", 1), ext_key(3)},  // Ctrl+@ is the PC's Ctrl+2
    {"\x7f", pc_key(8)},                      // the Backspace key, whatever it sends
    {"\n", pc_key(13)},                       // Enter, whether CR or LF
};
// clang-format on

bool lookup(std::string_view input, key_codes& key) {
    for (const terminal_key& t : terminal_keys) {
        if (t.input == input) {
            key = t.key;
            return true;
        }
    }
    return false;
}

// A typed character that code page 437 lacks still arrives as one code
// above 127, which the program treats like any other such code.
constexpr unsigned char no_cp437_equivalent = 0xFE;

constexpr size_t longest_sequence = 32;

bool is_parameter(unsigned char c) { return c >= 0x20 && c <= 0x3F; }

// ESC [ 1 ; 5 A (a modified Up) becomes "[A"; ESC [ 5 ; 3 ~ becomes "[5~".
std::string normalise(const std::string& s) {
    if (s.size() < 2 || (s[0] != '[' && s[0] != 'O') || s.compare(0, 2, "[[") == 0) {
        if (s.size() == 1 && std::isalpha(static_cast<unsigned char>(s[0])))
            return std::string(1, static_cast<char>(std::tolower(s[0])));
        return s;
    }
    char final = s.back();
    if (final != '~') return std::string{s[0], final};
    return s.substr(0, s.find_first_of(";~")) + "~";
}

}  // namespace

sequence_progress escape_sequence_progress(const std::string& s) {
    if (s.empty()) return sequence_progress::incomplete;
    if (s.size() >= longest_sequence) return sequence_progress::complete;
    unsigned char last = static_cast<unsigned char>(s.back());
    if (s[0] == '[') {
        if (s.size() == 1) return sequence_progress::incomplete;
        if (s[1] == '[')
            return s.size() >= 3 ? sequence_progress::complete : sequence_progress::incomplete;
        return is_parameter(last) ? sequence_progress::incomplete : sequence_progress::complete;
    }
    if (s[0] == 'O') {
        if (s.size() == 1) return sequence_progress::incomplete;
        return (std::isdigit(last) || last == ';') ? sequence_progress::incomplete
                                                   : sequence_progress::complete;
    }
    return sequence_progress::complete;
}

key_codes escape_key(const std::string& after_esc) {
    key_codes key = ext_key(unknown_scan);
    lookup("\033" + normalise(after_esc), key);
    return key;
}

const terminal_key* terminal_key_table(std::size_t& count) {
    count = sizeof terminal_keys / sizeof terminal_keys[0];
    return terminal_keys;
}

key_codes byte_key(unsigned char byte) {
    key_codes key = pc_key(byte);
    lookup(std::string_view(reinterpret_cast<const char*>(&byte), 1), key);
    return key;
}

int utf8_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

key_codes utf8_key(const std::string& bytes) {
    size_t n = bytes.size();
    unsigned char lead = static_cast<unsigned char>(bytes.empty() ? 0 : bytes[0]);
    if (n == 0 || static_cast<int>(n) != utf8_length(lead)) return pc_key(no_cp437_equivalent);
    char32_t u = lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) u = (u << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    int code = cp437_from_unicode(u);
    if (code < 0x80) code = no_cp437_equivalent;
    return pc_key(static_cast<unsigned char>(code));
}

}  // namespace con
