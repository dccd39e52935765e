#include "cli/figures.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/angle.h"

namespace cli {
namespace {

// Fixed-point text of `value`, rounded as printf's "%.Nf" rounds it.
std::string fixed(double value, int decimals) {
    char text[400];
    auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, r.ec == std::errc() ? r.ptr : text);
}

// An integer as printf's "%02i" writes it: two digits at least, the sign counted.
void append_two_digits(std::string& out, int value) {
    if (value >= 0 && value < 10) out += '0';
    char text[16];
    auto r = std::to_chars(text, text + sizeof text, value);
    out.append(text, r.ptr);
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
    char text[16];
    auto r = std::to_chars(text, text + sizeof text, p.dd);
    std::string out(text, r.ptr);
    out += ' ';
    append_two_digits(out, p.mm);
    out += ' ';
    append_two_digits(out, p.ss);
    return out;
}

std::string degrees_figure(double degrees, int decimals) { return fixed(degrees, 6 + decimals); }

}  // namespace cli
