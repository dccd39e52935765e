#include "console/keymap.h"

#include <cctype>
#include <cstring>

#include "console/cp437.h"

namespace con {
namespace {

// A terminal's escape sequence, normalised (the bytes after ESC, modifier
// parameters left out), and the scan code of the PC key it stands for.
// Several forms per key: terminals, multiplexers and the Linux console
// disagree, and their terminal descriptions list only some.
struct escape_entry {
    const char* sequence;
    unsigned char scan;
};

constexpr escape_entry escape_keys[] = {
    {"[A", 72},   {"OA", 72},   {"[B", 80},   {"OB", 80},   {"[C", 77},   {"OC", 77},
    {"[D", 75},   {"OD", 75},   {"[H", 71},   {"OH", 71},   {"[1~", 71},  {"[7~", 71},
    {"[F", 79},   {"OF", 79},   {"[4~", 79},  {"[8~", 79},  {"[2~", 82},  {"[3~", 83},
    {"[5~", 73},  {"[6~", 81},  {"OP", 59},   {"[P", 59},   {"[11~", 59}, {"[[A", 59},
    {"OQ", 60},   {"[Q", 60},   {"[12~", 60}, {"[[B", 60},  {"OR", 61},   {"[R", 61},
    {"[13~", 61}, {"[[C", 61},  {"OS", 62},   {"[S", 62},   {"[14~", 62}, {"[[D", 62},
    {"[15~", 63}, {"[[E", 63},  {"[17~", 64}, {"[18~", 65}, {"[19~", 66}, {"[20~", 67},
    {"[21~", 68}, {"[23~", 133}, {"[24~", 134},
    // Alt with a letter: ESC and then the letter, either case.
    {"q", 0x10},  {"w", 0x11},  {"e", 0x12},  {"r", 0x13},  {"t", 0x14},  {"y", 0x15},
    {"u", 0x16},  {"i", 0x17},  {"o", 0x18},  {"p", 0x19},  {"a", 0x1E},  {"s", 0x1F},
    {"d", 0x20},  {"f", 0x21},  {"g", 0x22},  {"h", 0x23},  {"j", 0x24},  {"k", 0x25},
    {"l", 0x26},  {"z", 0x2C},  {"x", 0x2D},  {"c", 0x2E},  {"v", 0x2F},  {"b", 0x30},
    {"n", 0x31},  {"m", 0x32},
};

// A typed character that code page 437 lacks still arrives as one code
// above 127, which the program treats like any other such code.
constexpr unsigned char no_cp437_equivalent = 0xFE;

constexpr size_t longest_sequence = 32;

bool is_final(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool is_parameter(unsigned char c) { return c >= 0x20 && c <= 0x3F; }

// ESC [ 1 ; 5 A (a modified Up) becomes "[A"; ESC [ 5 ; 3 ~ becomes "[5~".
std::string normalise(const std::string& s) {
    if (s.size() < 2 || (s[0] != '[' && s[0] != 'O') || s.compare(0, 2, "[[") == 0) {
        if (s.size() == 1) return std::string(1, static_cast<char>(std::tolower(s[0])));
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
        if (s[1] == '[') return s.size() >= 3 ? sequence_progress::complete : sequence_progress::incomplete;
        return is_parameter(last) ? sequence_progress::incomplete : sequence_progress::complete;
    }
    if (s[0] == 'O') {
        if (s.size() == 1) return sequence_progress::incomplete;
        return (std::isdigit(last) || last == ';') ? sequence_progress::incomplete
                                                   : sequence_progress::complete;
    }
    return sequence_progress::complete;
}

bool escape_key(const std::string& after_esc, key_codes& key) {
    if (after_esc.empty() || !is_final(static_cast<unsigned char>(after_esc.back()))) return false;
    if (after_esc.size() == 1 && !std::isalpha(static_cast<unsigned char>(after_esc[0]))) return false;
    std::string form = normalise(after_esc);
    for (const escape_entry& e : escape_keys) {
        if (form == e.sequence) {
            key = {{0, e.scan}, 2};
            return true;
        }
    }
    return false;
}

key_codes byte_key(unsigned char byte) {
    switch (byte) {
        case 0: return {{0, 3}, 2};      // Ctrl+@ is the PC's Ctrl+2: 0 and 3
        case 0x7F: return {{8, 0}, 1};   // the Backspace key, whatever it sends
        case '\n': return {{13, 0}, 1};  // Enter, whether CR or LF
        default: return {{byte, 0}, 1};
    }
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
    if (n == 0 || static_cast<int>(n) != utf8_length(lead)) return {{no_cp437_equivalent, 0}, 1};
    char32_t u = lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) u = (u << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    int code = cp437_from_unicode(u);
    if (code < 0x80) code = no_cp437_equivalent;
    return {{static_cast<unsigned char>(code), 0}, 1};
}

}  // namespace con
