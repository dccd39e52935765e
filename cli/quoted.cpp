#include "cli/quoted.h"

namespace cli {
namespace {

bool is_continuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The length of the valid UTF-8 sequence of two bytes or more at s[i], or 0
// when none begins there (RFC 3629: no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
std::size_t sequence_length(const std::string& s, std::size_t i) {
    auto byte = [&](std::size_t k) -> unsigned char {
        return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
    };
    unsigned char c = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!is_continuation(byte(k))) return 0;
    return length;
}

// U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
bool is_c1_control(const std::string& s, std::size_t i, std::size_t length) {
    return length == 2 && static_cast<unsigned char>(s[i]) == 0xC2 &&
           static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

void escape(std::string& out, unsigned char c) {
    const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 0xF];
}

}  // namespace

std::string printable(const std::string& typed) {
    std::string out;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < typed.size()) {
        if (characters == shown_characters) {
            out += "...";
            break;
        }
        unsigned char c = static_cast<unsigned char>(typed[i]);
        std::size_t length = c < 0x80 ? 1 : sequence_length(typed, i);
        if (c < 0x20 || c == 0x7F || length == 0) {
            escape(out, c);
            ++i;
        } else if (is_c1_control(typed, i, length)) {
            escape(out, c);
            escape(out, static_cast<unsigned char>(typed[i + 1]));
            i += 2;
        } else {
            out.append(typed, i, length);
            i += length;
        }
        ++characters;
    }
    return out;
}

std::string quoted(const std::string& typed) { return '\'' + printable(typed) + '\''; }

}  // namespace cli
