#include "cli/plain_number.h"

#include <charconv>

namespace cli {
namespace {

// Up to this many digits, the digits as an integer and the power of ten that
// scales them are both exact in a double, so that one division rounds the
// number correctly.
constexpr int exact_digits = 15;

constexpr double powers_of_ten[exact_digits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point, of at most exact_digits characters, as
// an exact integer scaled by a power of ten.
bool read_short(std::string_view text, double& value) {
    unsigned long long digits = 0;
    std::size_t point = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (d < 10)
            digits = digits * 10 + d;
        else if (text[i] == '.' && point == text.size())
            point = i;
        else
            return false;
    }
    bool has_point = point != text.size();
    if (text.size() == (has_point ? 1U : 0U)) return false;  // no digit
    std::size_t decimals = has_point ? text.size() - 1 - point : 0;
    value = static_cast<double>(digits) / powers_of_ten[decimals];
    return true;
}

// The unsigned part: digits with at most one point; its value is exact
// integer arithmetic where it can be, else std::from_chars's.
bool read_unsigned(std::string_view text, double& value) {
    if (text.size() <= exact_digits) return read_short(text, value);
    unsigned long long digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (char c : text) {
        if (is_digit(c)) {
            if (count < exact_digits) digits = digits * 10 + static_cast<unsigned>(c - '0');
            ++count;
            decimals += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0) return false;
    if (count <= exact_digits) {
        value = static_cast<double>(digits) / powers_of_ten[decimals];
        return true;
    }
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

bool read_plain_number(std::string_view text, double& value) {
    if (text.size() > plain_number_max_length) return false;
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || negative)) text.remove_prefix(1);
    if (!read_unsigned(text, value)) return false;
    if (negative) value = -value;
    return true;
}

}  // namespace cli
