#include "cli/figures.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "entry/angle.h"

namespace cli {
namespace {

std::string formatted(const char* format, int decimals, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

std::string without_leading_blanks(const char* text) {
    while (*text == ' ') ++text;
    return text;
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
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%02lld.%0*lld", units / per_second, decimals,
                  units % per_second);
    return signed_part(negative, dd == 0, digits("%lld", static_cast<long long>(dd))) + " " +
           signed_part(negative, mm == 0, digits("%02lld", static_cast<long long>(mm))) + " " +
           signed_part(negative, units == 0, seconds);
}

}  // namespace

std::string cm_figure(double cm, int decimals) { return formatted("%.*f", 2 + decimals, cm); }

std::string dms_figure(double degrees, int decimals) {
    char text[angle::ddmmss_max_length + 1];
    angle::ddmmss(degrees, text);
    if (std::strcmp(text, angle::out_of_range_text) == 0) return "";
    if (decimals == 0) return without_leading_blanks(text);
    return dms_with_decimals(degrees, decimals);
}

std::string degrees_figure(double degrees, int decimals) {
    return formatted("%.*f", 6 + decimals, degrees);
}

}  // namespace cli
