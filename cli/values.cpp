#include "cli/values.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "entry/angle.h"
#include "geometry/map_params.h"

namespace cli {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_digits(const char* p) {
    while (is_digit(*p)) ++p;
    return p;
}

// The text as the worksheet reads it, after its blanks are removed.
std::string without_blanks(std::string s) {
    angle::rm_spaces(s.data());
    s.resize(std::strlen(s.c_str()));
    return s;
}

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

std::string refusal(const field_spec& f, const std::string& typed, const char* why) {
    return std::string(f.name) + " '" + typed + "' " + why;
}

std::string range_text(double max_cm) {
    char text[40];
    std::snprintf(text, sizeof text, "is out of range (0 to %g cm)", max_cm);
    return text;
}

// A NUL would end the text early and hide what follows it.
bool is_whole_number(const std::string& typed, const std::string& text) {
    return typed.find('\0') == std::string::npos && is_number_text(text.c_str());
}

}  // namespace

bool is_number(const std::string& typed) { return is_whole_number(typed, without_blanks(typed)); }

value_reading read_value(const field_spec& f, const std::string& typed, double max_cm) {
    value_reading r{false, 0, {}};
    const std::string text = without_blanks(typed);
    if (text.empty()) {
        r.error = std::string(f.name) + " is empty";
        return r;
    }
    if (!is_whole_number(typed, text)) {
        r.error = refusal(f, typed,
                          f.angle ? "is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"
                                  : "is not a distance in cm");
        return r;
    }
    double v = angle::atof(text.c_str());
    // angle::atof reads a number beyond a double's range as the largest double.
    if (std::fabs(v) == std::numeric_limits<double>::max()) {
        r.error = refusal(f, typed, "is too large");
        return r;
    }
    if (!f.angle && !(v >= 0 && v <= max_cm)) {
        r.error = refusal(f, typed, range_text(max_cm).c_str());
        return r;
    }
    r.ok = true;
    r.value = f.angle ? angle::decdeg(v) : v;
    return r;
}

int read_map_number(const std::string& typed) {
    if (typed.size() != 1 || typed[0] < '1' || typed[0] > '0' + map_types) return 0;
    return typed[0] - '0';
}

}  // namespace cli
