// The values of one site, typed on the command line or in a CSV field, read
// strictly: a value must be wholly a number, not merely begin with one.
#pragma once

#include <string>

namespace cli {

// One field of a site: an angle in any of its typed forms, or a distance in
// centimetres from 0 up to what `max_cm` gives for the site's map, corner kind
// and SE corner.
struct field_spec {
    const char* name;  // as the usage names it: SE_LAT, LNG, OVER, ...
    bool angle;
    double (*max_cm)(int map_no, int corner_kind, double se_lat, double se_lng);
};

struct value_reading {
    bool ok;
    double value;       // decimal degrees, or centimetres
    std::string error;  // why the value was refused
};

// True when `typed`, once its blanks are removed, is one decimal number and
// nothing else: an optional sign, digits with at most one point, and an
// optional exponent with digits.
bool is_number(const std::string& typed);

// The value of field `f` as typed, read as the worksheet reads it, or why it
// is refused: no number, a number beyond a double's range, a distance out
// of its range, 0 to `max_cm`.
value_reading read_value(const field_spec& f, const std::string& typed, double max_cm = 0);

// The map number that `typed` names, 1 to 7, or 0 when it names none.
int read_map_number(const std::string& typed);

}  // namespace cli
