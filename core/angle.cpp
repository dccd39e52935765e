#include "core/angle.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace angle {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Exponents are kept well inside an int; any beyond this is out of range anyway.
constexpr int exponent_limit = 100000;

// What the scan of a number found: its text in the form std::from_chars
// takes, and the decimal order of magnitude of its leading digit.
struct scanned_number {
    std::string text;
    int digits = 0;
    int order = 0;
};

void scan_mantissa(const char*& p, scanned_number& n) {
    bool point = false;
    int whole_significant = 0;  // whole-number digits from the first non-zero one
    int fraction_zeros = 0;     // zeros after the point before any non-zero digit
    bool nonzero = false;
    for (;; ++p) {
        if (is_digit(*p)) {
            n.text += *p;
            ++n.digits;
            if (*p != '0') nonzero = true;
            if (!point && nonzero) ++whole_significant;
            if (point && !nonzero) ++fraction_zeros;
        } else if (*p == '.' && !point) {
            n.text += '.';
            point = true;
        } else {
            break;
        }
    }
    n.order = whole_significant > 0 ? whole_significant - 1 : -(fraction_zeros + 1);
}

// An E and a signed exponent count only when a digit follows: "34e" is 34.
void scan_exponent(const char* p, scanned_number& n) {
    if (*p != 'e' && *p != 'E') return;
    const char* q = p + 1;
    bool negative = *q == '-';
    if (*q == '+' || *q == '-') ++q;
    if (!is_digit(*q)) return;
    n.text += 'e';
    if (negative) n.text += '-';
    int exponent = 0;
    for (; is_digit(*q); ++q) {
        n.text += *q;
        if (exponent < exponent_limit) exponent = exponent * 10 + (*q - '0');
    }
    n.order += negative ? -exponent : exponent;
}

double ddmm_to_degrees(double l) {
    double i = std::trunc(l / 100);
    return (l - 100 * i) / 60 + i;
}

// Whole degrees that a 16-bit integer holds.
constexpr double max_whole_degrees = 32767;

// The double nearest the scanned text; false when it lies beyond a double's
// range.
bool nearest_double(const std::string& text, double& value) {
#ifdef QUADFIX_STRTOD_NUMBERS
    // A C++ library without from_chars for doubles (the browser build's):
    // strtod, in the C locale that the program keeps for numbers.
    errno = 0;
    value = std::strtod(text.c_str(), nullptr);
    return errno != ERANGE;
#else
    return std::from_chars(text.data(), text.data() + text.size(), value).ec !=
           std::errc::result_out_of_range;
#endif
}

}  // namespace

void rm_spaces(char* s) {
    char* kept = s;
    for (const char* p = s; *p; ++p)
        if (*p != ' ') *kept++ = *p;
    *kept = '\0';
}

// A number too large for a double reads as the largest double of its sign,
// so that all arithmetic on it stays finite; one too small reads as zero.
double atof(const char* text) {
    const char* p = text;
    while (is_space(*p)) ++p;
    scanned_number n;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (negative) n.text += '-';
    scan_mantissa(p, n);
    if (n.digits == 0) return 0.0;
    scan_exponent(p, n);
    double value = 0.0;
    if (!nearest_double(n.text, value)) {
        value = n.order > 0 ? std::numeric_limits<double>::max() : 0.0;
        if (negative) value = -value;
    }
    return value;
}

// The whole hundreds are taken by truncation in double precision, not in a
// 32-bit integer: the same for every value such an integer holds, and
// defined for all others.
double decdeg(double l) {
    if (l <= 180) return l;
    if (l <= 1800) return ddmm_to_degrees(l);
    return ddmm_to_degrees(ddmm_to_degrees(l));
}

// Degrees and minutes are truncated and the seconds rounded, with carries so
// that no text shows 60 minutes or 60 seconds. Whole degrees beyond 16 bits
// after the carries, infinities and NaN show as out_of_range_text.
dms_parts ddmmss_parts(double dms) {
    double dd = std::trunc(dms);
    double mm = (dms - dd) * 60;
    double ss = (mm - std::trunc(mm)) * 60;
    mm = std::trunc(mm);
    if (ss >= 59.5) {
        ss = 0;
        mm += 1;
    }
    if (mm >= 60) {
        mm = 0;
        dd += 1;
    }
    if (!(std::fabs(dd) <= max_whole_degrees)) return {false, 0, 0, 0};
    return {true, static_cast<int>(dd), static_cast<int>(mm),
            static_cast<int>(std::trunc(ss + 0.5))};
}

void ddmmss(double dms, char* s) {
    dms_parts p = ddmmss_parts(dms);
    if (!p.shown)
        std::snprintf(s, ddmmss_max_length + 1, "%s", out_of_range_text);
    else
        std::snprintf(s, ddmmss_max_length + 1, "%3i %02i %02i", p.dd, p.mm, p.ss);
}

}  // namespace angle
