#include "cli/figures.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/angle.h"

namespace cli {
namespace {

// Up to this many decimals, a double below 2^52 is rounded from its exact
// binary value in 64-bit integers: its 53-bit significand times 10^decimals
// stays below 2^63.
constexpr int exact_decimals = 3;
constexpr unsigned long long decimal_scales[exact_decimals + 1] = {1, 10, 100, 1000};

// The magnitude of `value` in units of 10^-decimals, rounded to the nearest,
// a tie to the even one, as printf's "%.Nf" rounds it.
unsigned long long rounded_units(double magnitude, int decimals) {
    // The IEEE 754 fields: magnitude = significand * 2^-shift, shift >= 1
    // below 2^52; a subnormal has no implicit bit and the least exponent.
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased > 0) significand |= std::uint64_t{1} << 52;
    int shift = 1075 - (biased > 0 ? biased : 1);
    unsigned long long scaled = significand * decimal_scales[decimals];
    if (shift >= 64) return 0;  // below 2^-11: less than half a unit
    unsigned long long units = scaled >> shift;
    unsigned long long rest = scaled & ((1ULL << shift) - 1), half = 1ULL << (shift - 1);
    return units + (rest > half || (rest == half && (units & 1)));
}

// The fixed-point text of a finite `value` below 2^52 with up to
// exact_decimals decimals, as to_chars writes it, into `digits`; its end, or
// null for any other value.
char* exact_fixed(double value, int decimals, char (&digits)[48]) {
    if (decimals < 0 || decimals > exact_decimals || !(std::fabs(value) < 0x1p52)) return nullptr;
    const unsigned long long scale = decimal_scales[decimals];
    unsigned long long units = rounded_units(std::fabs(value), decimals);
    char* p = digits;
    if (std::signbit(value)) *p++ = '-';
    p = std::to_chars(p, digits + sizeof digits, units / scale).ptr;
    if (decimals > 0) {
        *p++ = '.';
        unsigned long long part = units % scale;
        for (int k = decimals - 1; k >= 0; --k) {
            p[k] = static_cast<char>('0' + part % 10);
            part /= 10;
        }
        p += decimals;
    }
    return p;
}

// Fixed-point text of `value`, rounded as printf's "%.Nf" rounds it.
std::string fixed(double value, int decimals) {
    char digits[48];
    if (char* end = exact_fixed(value, decimals, digits))
        return std::string(digits, static_cast<std::size_t>(end - digits));
    char text[400];
    auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, r.ec == std::errc() ? r.ptr : text);
}

// Room for an int as to_chars writes it, and a leading zero.
constexpr int int_text_size = 16;

// An integer as printf's "%02i" writes it, at `p`, which has int_text_size
// characters of room: two digits at least, the sign counted. Its end.
char* two_digits(char* p, int value) {
    if (value >= 0 && value < 10) *p++ = '0';
    return std::to_chars(p, p + int_text_size - 1, value).ptr;
}

void append_two_digits(std::string& out, int value) {
    char text[int_text_size];
    out.append(text, static_cast<std::size_t>(two_digits(text, value) - text));
}

// Each part that is not zero carries the sign, as the worksheet writes a
// negative angle.
std::string signed_part(bool negative, bool zero, const std::string& digits) {
    return (negative && !zero ? "-" : "") + digits;
}

std::string digits(const char* format, long long value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Truncated degrees and minutes, the seconds rounded to `decimals`, with the
// carries that keep them below 60.
std::string dms_with_decimals(double degrees, int decimals) {
    bool negative = degrees < 0;
    double magnitude = std::fabs(degrees);
    double dd = std::trunc(magnitude);
    double minutes = (magnitude - dd) * 60;
    double mm = std::trunc(minutes);
    const double scale = std::pow(10.0, decimals);
    const long long per_second = std::llround(scale);
    long long units = std::llround(std::floor((minutes - mm) * 60 * scale + 0.5));
    if (units >= 60 * per_second) {
        units = 0;
        mm += 1;
    }
    if (mm >= 60) {
        mm = 0;
        dd += 1;
    }
    std::string seconds;
    append_two_digits(seconds, static_cast<int>(units / per_second));
    std::string fraction = std::to_string(units % per_second);
    seconds += '.' + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
    return signed_part(negative, dd == 0, digits("%lld", static_cast<long long>(dd))) + " " +
           signed_part(negative, mm == 0, digits("%02lld", static_cast<long long>(mm))) + " " +
           signed_part(negative, units == 0, seconds);
}

}  // namespace

std::string cm_figure(double cm, int decimals) { return fixed(cm, 2 + decimals); }

std::string dms_figure(double degrees, int decimals) {
    angle::dms_parts p = angle::ddmmss_parts(degrees);
    if (!p.shown) return "";
    if (decimals > 0) return dms_with_decimals(degrees, decimals);
    char text[3 * int_text_size];
    char* end = std::to_chars(text, text + int_text_size, p.dd).ptr;
    *end++ = ' ';
    end = two_digits(end, p.mm);
    *end++ = ' ';
    end = two_digits(end, p.ss);
    return std::string(text, static_cast<std::size_t>(end - text));
}

std::string degrees_figure(double degrees, int decimals) { return fixed(degrees, 6 + decimals); }

}  // namespace cli
