#include "cli/angle_forms.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "cli/plain_number.h"
#include "cli/quoted.h"
#include "core/angle.h"

namespace cli {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// --- Numbers.

// Digits with at most one point, at least one digit, from text[i]; i moves
// past them. False when no digit is there.
bool take_digits_and_point(std::string_view text, std::size_t& i, bool& point) {
    bool digits = false;
    point = false;
    for (; i < text.size(); ++i) {
        if (is_digit(text[i]))
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    return digits;
}

// A decimal number with no sign: digits with at most one point, an
// optional exponent with digits.
bool is_unsigned_number(std::string_view text) {
    std::size_t i = 0;
    bool point;
    if (!take_digits_and_point(text, i, point)) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size() || !is_digit(text[i])) return false;
        while (i < text.size() && is_digit(text[i])) ++i;
    }
    return i == text.size();
}

// Exponents beyond this saturate: the order they give is out of range anyway.
constexpr long long exponent_cap = 1000000000000000LL;

// The decimal order of magnitude of the number's leading non-zero digit,
// its exponent counted in full; LLONG_MIN when the number is zero.
long long decimal_order(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    long long whole_significant = 0, fraction_zeros = 0;
    bool point = false, nonzero = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            point = true;
        } else if (is_digit(c)) {
            if (c != '0') nonzero = true;
            if (!point && nonzero) ++whole_significant;
            if (point && !nonzero) ++fraction_zeros;
        } else {
            break;
        }
    }
    if (!nonzero) return LLONG_MIN;
    long long order = whole_significant > 0 ? whole_significant - 1 : -(fraction_zeros + 1);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        long long exponent = 0;
        for (; i < text.size() && is_digit(text[i]); ++i)
            exponent = std::min(exponent_cap, exponent * 10 + (text[i] - '0'));
        order += negative ? -exponent : exponent;
    }
    return order;
}

// A plain number straight from its characters, any other through read_number.
bool read_number_text(std::string_view text, double& value) {
    return read_plain_number(text, value) || read_number(std::string(text), value);
}

// The order of magnitude of the largest double.
constexpr long long largest_order = std::numeric_limits<double>::max_exponent10;

// --- What the text holds.

enum class hemisphere { none, north, south, west, east };

hemisphere letter_of(char c) {
    switch (c) {
        case 'N':
        case 'n': return hemisphere::north;
        case 'S':
        case 's': return hemisphere::south;
        case 'W':
        case 'w': return hemisphere::west;
        case 'E':
        case 'e': return hemisphere::east;
        default: return hemisphere::none;
    }
}

char letter_name(hemisphere h) {
    switch (h) {
        case hemisphere::north: return 'N';
        case hemisphere::south: return 'S';
        case hemisphere::west: return 'W';
        case hemisphere::east: return 'E';
        default: return '?';
    }
}

bool is_sign(char c) { return c == '+' || c == '-'; }

enum class unit { degrees, minutes, seconds, colon, none };

struct mark {
    const char* text;
    std::size_t length;
    unit of;
};

// Two apostrophes before one: '' is a double prime.
constexpr mark marks[] = {
    {"''", 2, unit::seconds},
    {"\"", 1, unit::seconds},
    {"\xe2\x80\xb3", 3, unit::seconds},  // U+2033, double prime
    {"'", 1, unit::minutes},
    {"\xe2\x80\xb2", 3, unit::minutes},  // U+2032, prime
    {"d", 1, unit::degrees},
    {"D", 1, unit::degrees},
    {"\xc2\xb0", 2, unit::degrees},  // U+00B0, degree sign
    {":", 1, unit::colon},
};

// The mark at text[i] and its length in bytes, or unit::none.
unit mark_at(std::string_view text, std::size_t i, std::size_t& length) {
    for (const mark& m : marks)
        if (text.compare(i, m.length, m.text, m.length) == 0) {
            length = m.length;
            return m.of;
        }
    return unit::none;
}

bool has_mark(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length;
        if (!is_digit(text[i]) && text[i] != '.' && mark_at(text, i, length) != unit::none)
            return true;
    }
    return false;
}

// Degrees, minutes and seconds as marks or colons give them.
struct marked_angle {
    std::string_view part[3];  // the digits of degrees, minutes and seconds; empty if not written
    bool decimals_not_last = false;
};

// The parts of `body`, or false when it is not degrees, minutes and seconds
// with their marks.
bool read_marks(std::string_view body, marked_angle& m) {
    std::string_view numbers[3];
    unit units[3];
    int count = 0;
    bool colons = false, bare_last = false, points[3] = {};
    std::size_t i = 0;
    while (i < body.size()) {
        if (count == 3) return false;
        std::size_t start = i;
        if (!take_digits_and_point(body, i, points[count])) return false;
        numbers[count] = body.substr(start, i - start);
        if (i == body.size()) {
            units[count++] = unit::none;
            bare_last = true;
            break;
        }
        std::size_t length;
        units[count] = mark_at(body, i, length);
        if (units[count] == unit::none) return false;
        if (units[count] == unit::colon) colons = true;
        i += length;
        ++count;
    }
    if (count == 0) return false;
    if (colons) {
        // D:M or D:M:S, colons alone, the last part with no mark.
        if (!bare_last || count < 2) return false;
        for (int k = 0; k + 1 < count; ++k)
            if (units[k] != unit::colon) return false;
        for (int k = 0; k < count; ++k) units[k] = static_cast<unit>(k);
    } else {
        // Marks in the order degrees, minutes, seconds; a last part with no
        // mark takes the unit after the mark before it.
        if (bare_last) {
            if (count == 1 || units[count - 2] == unit::seconds) return false;
            units[count - 1] = static_cast<unit>(static_cast<int>(units[count - 2]) + 1);
        }
        for (int k = 1; k < count; ++k)
            if (static_cast<int>(units[k]) <= static_cast<int>(units[k - 1])) return false;
    }
    for (int k = 0; k < count; ++k) {
        m.part[static_cast<int>(units[k])] = numbers[k];
        if (points[k] && k + 1 < count) m.decimals_not_last = true;
    }
    return true;
}

// What the text holds once its blanks are removed. Its views are into the
// typed text, or into `kept` when blanks had to be removed: not to be copied.
struct angle_text {
    hemisphere letter = hemisphere::none;
    bool two_letters = false;
    char sign = 0;
    std::string kept;       // the typed text without its blanks, if it had any
    std::string_view body;  // the number or the marked parts, without letter and sign
    bool marks = false;
    marked_angle marked;
    bool read = false;  // `value` holds the body's number, read on the way
    double value = 0;
};

// The typed text without its blanks: itself when it has none.
std::string_view without_blanks(const std::string& typed, std::string& kept) {
    if (typed.find(' ') == std::string::npos) return typed;
    kept = typed;
    kept.erase(std::remove(kept.begin(), kept.end(), ' '), kept.end());
    return kept;
}

// Digits with at most one point, the commonest form: no blank, sign,
// letter or mark to look for, and the number read at once.
bool read_bare_number(const std::string& typed, angle_text& t) {
    if (typed.empty() || is_sign(typed[0]) || !read_plain_number(typed, t.value)) return false;
    t.body = typed;
    t.read = true;
    return true;
}

bool read_text(const std::string& typed, angle_text& t) {
    if (read_bare_number(typed, t)) return true;
    std::string_view s = without_blanks(typed, t.kept);
    std::size_t begin = 0, end = s.size();
    if (begin < end && is_sign(s[begin])) t.sign = s[begin++];
    if (begin < end && letter_of(s[begin]) != hemisphere::none) t.letter = letter_of(s[begin++]);
    if (!t.sign && begin < end && is_sign(s[begin])) t.sign = s[begin++];
    if (begin < end && letter_of(s[end - 1]) != hemisphere::none) {
        if (t.letter != hemisphere::none) t.two_letters = true;
        t.letter = letter_of(s[--end]);
    }
    t.body = s.substr(begin, end - begin);
    t.marks = has_mark(t.body);
    return t.marks ? read_marks(t.body, t.marked) : is_unsigned_number(t.body);
}

// --- Texts of messages.

// `x`, not negative, with up to six decimals and no trailing zeros, its whole
// part written with at least `width` digits.
std::string part_text(double x, int width) {
    char text[64];
    std::snprintf(text, sizeof text, "%0*.6f", width + 7, x);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string whole_text(long long n, int width = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, n);
    return text;
}

// Rounded seconds of 60 carried into the minutes, and minutes of 60 into the degrees.
template <typename whole>
void carry(whole& d, whole& m, double& s) {
    if (s >= 60) {
        s -= 60;
        m += 1;
    }
    if (m >= 60) {
        m -= 60;
        d += 1;
    }
}

// Decimal degrees as degrees, minutes and seconds, the seconds to two decimals.
std::string dms_text(double degrees) {
    if (degrees >= 1e6) {
        char text[40];
        std::snprintf(text, sizeof text, "%g degrees", degrees);
        return text;
    }
    double d = std::trunc(degrees);
    double minutes = (degrees - d) * 60;
    double m = std::trunc(minutes);
    double s = std::round((minutes - m) * 6000) / 100;
    carry(d, m, s);
    return whole_text(static_cast<long long>(d)) + ' ' + whole_text(static_cast<long long>(m), 2) +
           ' ' + part_text(s, 2);
}

// How to write degrees, minutes and seconds as the rules read them: as one
// DDMMSS number of six digits or more, and as DD MM SS, with the typed sign
// and letter.
struct writing {
    std::string sign, letter;
    std::string dms(long long d, long long m, double s) const {
        return whole_text(d) + ' ' + whole_text(m, 2) + ' ' + part_text(s, 2);
    }
    std::string forms(long long d, long long m, double s) const {
        return sign + whole_text(d, 2) + whole_text(m, 2) + part_text(s, 2) + letter + " or \"" +
               sign + whole_text(d, 2) + ' ' + whole_text(m, 2) + ' ' + part_text(s, 2) +
               (letter.empty() ? "" : " " + letter) + '"';
    }
    // "for D MM SS write DDMMSS or "DD MM SS"", the seconds carried into
    // the minutes and the minutes into the degrees.
    std::string suggestion(long long d, long long m, double s) const {
        s = std::round(s * 1e6) / 1e6;
        carry(d, m, s);
        return "for " + dms(d, m, s) + " write " + forms(d, m, s);
    }
};

writing writing_of(const angle_text& t) {
    writing w;
    if (t.sign == '-') w.sign = "-";
    if (t.letter != hemisphere::none) w.letter = std::string(1, letter_name(t.letter));
    return w;
}

const char* sixty_or_more(bool minutes, bool seconds) {
    return minutes && seconds ? "minutes and seconds of 60 or more"
           : minutes          ? "minutes of 60 or more"
                              : "seconds of 60 or more";
}

std::string beyond_text(axis a) {
    return a == axis::latitude ? "beyond the 90 degrees of a latitude"
                               : "beyond the 180 degrees of a longitude";
}

double largest_degrees(axis a) { return a == axis::latitude ? 90 : 180; }

// --- Readings.

angle_reading refusal(std::string why) { return {angle_reading::refused, 0, std::move(why)}; }

double ddmm_to_degrees(double l) {
    double i = std::trunc(l / 100);
    return (l - 100 * i) / 60 + i;
}

// A number read as DDMMSS or DDMM with parts beyond this is out of range
// anyway, and its parts are not whole in a double.
constexpr double parts_limit = 1e15;

// A decimal number, by the worksheet's rules and the six-digit rule.
angle_reading read_number_angle(const angle_text& t, axis a) {
    // How to write the suggestions, built for a refusal only.
    auto w = [&t] { return writing_of(t); };
    double v = t.value;
    if (!t.read && !read_number_text(t.body, v)) return {angle_reading::too_large, 0, {}};
    bool digits_only = std::all_of(t.body.begin(), t.body.end(), is_digit);
    bool six_digits = digits_only && t.body.size() >= 6;
    const char* form = six_digits || v > 1800 ? "DDMMSS" : v > 180 ? "DDMM" : "decimal degrees";
    if (six_digits || v > 1800) {
        if (v < parts_limit) {
            double ddmm = std::trunc(v / 100);
            double s = v - 100 * ddmm;
            double d = std::trunc(ddmm / 100);
            double m = ddmm - 100 * d;
            long long dd = static_cast<long long>(d), mm = static_cast<long long>(m);
            auto reads = [&] { return "reads as " + w().dms(dd, mm, s) + " (DDMMSS)"; };
            if (m >= 60 || s >= 60)
                return refusal(reads() + ": " + sixty_or_more(m >= 60, s >= 60) + "; " +
                               w().suggestion(dd, mm, s));
            // Typed, most likely, as DDMM: the minutes here were meant as degrees.
            if (!six_digits && v == std::trunc(v) && v >= 1801 && v <= 9999) {
                long long ss = static_cast<long long>(s);
                return refusal(reads() + "; for " + whole_text(mm) + ' ' + whole_text(ss, 2) +
                               " write " + w().forms(mm, ss, 0) + ", for " + w().dms(0, mm, s) +
                               " write " + w().sign + "00" + whole_text(mm, 2) + whole_text(ss, 2) +
                               w().letter);
            }
        }
    } else if (v > 180) {
        double d = std::trunc(v / 100);
        double m = v - 100 * d;
        if (m >= 60) {
            long long dd = static_cast<long long>(d), mm = static_cast<long long>(m);
            return refusal("reads as " + whole_text(dd) + ' ' + part_text(m, 2) +
                           " (DDMM): " + sixty_or_more(true, false) + "; " +
                           w().suggestion(dd, mm, (m - std::trunc(m)) * 60));
        }
    }
    double degrees = six_digits ? ddmm_to_degrees(ddmm_to_degrees(v)) : angle::decdeg(v);
    if (degrees > largest_degrees(a))
        return refusal("reads as " + dms_text(degrees) + " (" + form + "), " + beyond_text(a));
    return {angle_reading::read, degrees, {}};
}

// Degrees, minutes and seconds with their marks.
angle_reading read_marked_angle(const marked_angle& m, axis a) {
    if (m.decimals_not_last) return refusal("has decimals before its last part");
    double value[3] = {};
    for (int k = 0; k < 3; ++k)
        if (!m.part[k].empty() && !read_number_text(m.part[k], value[k]))
            return {angle_reading::too_large, 0, {}};
    if (value[1] >= 60 || value[2] >= 60)
        return refusal(std::string("has ") + sixty_or_more(value[1] >= 60, value[2] >= 60));
    double degrees = (value[2] / 60 + value[1]) / 60 + value[0];
    if (degrees > largest_degrees(a))
        return refusal("reads as " + dms_text(degrees) + ", " + beyond_text(a));
    return {angle_reading::read, degrees, {}};
}

bool takes_letter(axis a, hemisphere h) {
    bool latitude_letter = h == hemisphere::north || h == hemisphere::south;
    return latitude_letter == (a == axis::latitude);
}

std::string negative_hint(const angle_text& t, axis a) {
    std::string v = printable(std::string(t.body));
    if (a == axis::latitude)
        return "is negative: latitudes are north-positive (south " + v +
               "S), or give --signed to read signed values as GIS tools write them";
    return "is negative: longitudes here are west-positive (" + v + " or " + v + "W; east " + v +
           "E), or give --signed to read them east-positive as GIS tools write them";
}

}  // namespace

bool read_number(const std::string& text, double& value) {
    double v = angle::atof(text.c_str());
    // angle::atof reads a number beyond a double's range as the largest
    // double or as 0, by its own count of the exponent, which it caps.
    if (v == 0 || std::fabs(v) == std::numeric_limits<double>::max()) {
        long long order = decimal_order(text);
        if (order > largest_order) return false;
        if (v != 0) {
            if (order >= largest_order) return false;
            v = 0;
        }
    }
    value = v;
    return true;
}

angle_reading read_angle(const std::string& typed, axis a, angle_signs signs) {
    angle_text t;
    if (!read_text(typed, t)) return {angle_reading::not_an_angle, 0, {}};
    if (t.two_letters) return refusal("has two hemisphere letters");
    if (t.letter != hemisphere::none && !takes_letter(a, t.letter))
        return refusal(std::string("has ") + letter_name(t.letter) +
                       (a == axis::latitude ? ", a longitude's letter: a latitude takes N or S"
                                            : ", a latitude's letter: a longitude takes W or E"));
    bool minus = t.sign == '-';
    if (minus && t.letter != hemisphere::none)
        return refusal("has both a minus sign and a hemisphere letter");
    if (minus && signs == angle_signs::worksheet) return refusal(negative_hint(t, a));

    angle_reading r = t.marks ? read_marked_angle(t.marked, a) : read_number_angle(t, a);
    if (r.status != angle_reading::read) return r;

    bool negative;
    if (t.letter != hemisphere::none)
        negative = t.letter == hemisphere::south || t.letter == hemisphere::east;
    else if (signs == angle_signs::gis && a == axis::longitude)
        negative = !minus;  // east-positive: the worksheet's west is the minus side
    else
        negative = minus;
    if (negative && r.degrees != 0) r.degrees = -r.degrees;
    return r;
}

bool is_angle_text(const std::string& typed) {
    angle_text t;
    return read_text(typed, t);
}

}  // namespace cli
