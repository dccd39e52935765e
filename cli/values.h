// The values of one site, typed on the command line or in a CSV field, read
// strictly: a value must be wholly a number or an angle, not merely begin
// with one.
#pragma once

#include <string>

#include "cli/angle_forms.h"

namespace cli {

// What a field holds: a latitude or a longitude, in any of the forms
// read_angle reads, or a distance in centimetres, a plain number.
enum class field_kind { latitude, longitude, distance };

// One field of a site: an angle, or a distance in centimetres from 0 up to
// what `max_cm` gives for the site's map, corner kind and SE corner.
struct field_spec {
    const char* name;  // as the usage names it: SE_LAT, LNG, OVER, ...
    field_kind kind;
    double (*max_cm)(int map_no, int corner_kind, double se_lat, double se_lng);
};

struct value_reading {
    bool ok;
    double value;       // decimal degrees (north- and west-positive), or centimetres
    std::string error;  // why the value was refused
};

// True when `typed`, once its blanks are removed, is one decimal number and
// nothing else: an optional sign, digits with at most one point, and an
// optional exponent with digits.
bool is_number(const std::string& typed);

// True when `typed` is a number or an angle in any form read_angle reads
// (a letter, marks and all), whatever its value: what a CSV header's names
// are not. "34°07′30″", "N340730", "118.25W" and "-34.5" are values; "se_lat",
// "name" and "" are not.
bool reads_as_value(const std::string& typed);

// The value of field `f` as typed, or why it is refused, the message quoting
// the value safely: an angle as read_angle reads it, signed by `signs` where
// it has no hemisphere letter; a distance as a number from 0 to `max_cm`;
// neither beyond a double's range.
value_reading read_value(const field_spec& f, const std::string& typed,
                         angle_signs signs = angle_signs::worksheet, double max_cm = 0);

// The map number that `typed` names, 1 to 7, or 0 when it names none.
int read_map_number(const std::string& typed);

}  // namespace cli
