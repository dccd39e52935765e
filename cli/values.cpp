/*
 * Turns one typed field into a checked number, or into a message that names the field and says why
 * it was refused. read_value turns away blank text first, then sends a distance to read_distance
 * and an angle to read_angle. A distance is tried as a plain number, and failing that goes through
 * a strict syntax check before conversion, so that a conversion that still fails is reported as
 * too large. No state is kept between calls.
 */
#include "cli/values.h"

#include <algorithm>
#include <cstdio>

#include "cli/plain_number.h"
#include "cli/quoted.h"
#include "core/map_params.h"

namespace cli {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_digits(const char* p) {
    while (is_digit(*p)) ++p;
    return p;
}

// The text as the worksheet reads it, after its blanks are removed. A NUL
// stays in it.
std::string without_blanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// A digit is needed on at least one side of the point: "5." and ".5" pass, "." does not, and "1e"
// fails for want of an exponent digit. The scan relies on the terminating NUL to stop.
bool is_number_text(const char* p) {
    if (*p == '+' || *p == '-') ++p;
    const char* whole = p;
    p = skip_digits(p);
    bool digits = p != whole;
    if (*p == '.') {
        const char* fraction = ++p;
        p = skip_digits(p);
        digits = digits || p != fraction;
    }
    if (!digits) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!is_digit(*p)) return false;
        p = skip_digits(p);
    }
    return *p == '\0';
}

std::string refusal(const field_spec& f, const std::string& typed, const std::string& why) {
    return std::string(f.name) + ' ' + quoted(typed) + ' ' + why;
}

std::string range_text(double max_cm) {
    char text[40];
    // %g writes at most 13 characters, as in -1.23457e+308, which with the 26 around them and the
    // terminator fill the 40 bytes exactly; a longer wording needs a larger buffer.
    std::snprintf(text, sizeof text, "is out of range (0 to %g cm)", max_cm);
    return text;
}

// A NUL would end the text early and hide what follows it.
bool is_whole_number(const std::string& text) {
    return text.find('\0') == std::string::npos && is_number_text(text.c_str());
}

value_reading refused_value(std::string error) { return {false, 0, std::move(error)}; }

// The distance as a number, or false when it is none; `too_large` tells
// a number beyond a double's range. A plain one is read in place.
bool read_distance_number(const std::string& typed, double& v, bool& too_large) {
    too_large = false;
    if (read_plain_number(typed, v)) return true;
    const std::string text = without_blanks(typed);
    if (!is_whole_number(text)) return false;
    too_large = !read_number(text, v);
    return !too_large;
}

value_reading read_distance(const field_spec& f, const std::string& typed, double max_cm) {
    double v;
    bool too_large;
    if (!read_distance_number(typed, v, too_large))
        return refused_value(
            refusal(f, typed, too_large ? "is too large" : "is not a distance in cm"));
    // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
    if (!(v >= 0 && v <= max_cm)) return refused_value(refusal(f, typed, range_text(max_cm)));
    return {true, v, {}};
}

}  // namespace

bool is_number(const std::string& typed) { return is_whole_number(without_blanks(typed)); }

bool reads_as_value(const std::string& typed) { return is_angle_text(typed); }

value_reading read_value(const field_spec& f, const std::string& typed, angle_signs signs,
                         double max_cm) {
    if (typed.find_first_not_of(' ') == std::string::npos)
        return refused_value(std::string(f.name) + " is empty");
    if (f.kind == field_kind::distance) return read_distance(f, typed, max_cm);
    angle_reading a =
        read_angle(typed, f.kind == field_kind::latitude ? axis::latitude : axis::longitude, signs);
    switch (a.status) {
        case angle_reading::read: return {true, a.degrees, {}};
        case angle_reading::not_an_angle:
            return refused_value(
                refusal(f, typed, "is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"));
        case angle_reading::too_large: return refused_value(refusal(f, typed, "is too large"));
        default: return refused_value(refusal(f, typed, a.why));
    }
}

int read_map_number(const std::string& typed) {
    // Only a single character passes, so "03" gives 0. Comparing characters this way works while
    // map_types is at most 9.
    if (typed.size() != 1 || typed[0] < '1' || typed[0] > '0' + map_types) return 0;
    return typed[0] - '0';
}

}  // namespace cli
