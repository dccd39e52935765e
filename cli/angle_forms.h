// The command line's reading of an angle: the worksheet's forms (decimal
// degrees, DDMM, DDMMSS, DD MM SS) and those that engineers and GIS tools
// write, with a hemisphere letter and degree, minute and second marks, read
// strictly and refused, with the reason, where a typing slip is likely.
// The worksheet keeps its own reading (core/angle.h).
#pragma once

#include <string>

namespace cli {

// Which angle a field holds: it decides the hemisphere letters it takes
// (N and S, or W and E) and its largest magnitude (90 or 180 degrees).
enum class axis { latitude, longitude };

// How an angle written with no hemisphere letter takes its sign.
enum class angle_signs {
    worksheet,  // north- and west-positive, and a minus sign is refused
    gis,        // --signed: north- and east-positive, as GIS tools write them
};

struct angle_reading {
    enum status_kind {
        read,          // `degrees` holds the angle
        not_an_angle,  // the text is in no form an angle takes
        too_large,     // a number beyond a double's range
        refused,       // in a form an angle takes, but refused: `why` says why
    } status;
    double degrees;   // decimal degrees, north- and west-positive as the worksheet's
    std::string why;  // for `refused`: what follows the quoted value in the message
};

// The angle that `typed` gives, with its blanks (' ' only) removed first:
//  - an optional hemisphere letter before or after it, any case: N or S for a
//    latitude, W or E for a longitude; S and E make it negative;
//  - an optional sign, which with a letter may only be +; a minus with no
//    letter is refused unless `signs` is angle_signs::gis;
//  - then either a decimal number (digits with at most one point, an optional
//    exponent), read by the worksheet's rules: up to 180 decimal degrees, up
//    to 1800 DDMM, beyond DDMMSS; and DDMMSS whatever its value when it is
//    written as six digits or more and nothing else;
//  - or degrees, minutes and seconds with their marks: a degree sign, d or D;
//    ' or U+2032 for minutes; " or U+2033 (or '') for seconds, any of them
//    left out, in that order, the last part's mark optional after another
//    mark; or D:M or D:M:S; decimals on the last part only.
// Refused: minutes or seconds of 60 or more; a whole number from 1801 to
// 9999 (written with fewer than six digits), which the rules read as less
// than a degree; a latitude beyond 90 degrees or a longitude beyond 180.
angle_reading read_angle(const std::string& typed, axis a, angle_signs signs);

// True when `typed` is in one of the forms read_angle reads, whatever its
// values, its letters or its sign: when read_angle, for either axis and
// either rule of signs, would not find it not_an_angle (it may still refuse
// it, or find it too large).
bool is_angle_text(const std::string& typed);

// The decimal number `text` (an optional sign, digits with at most one
// point, an optional exponent; nothing else) as angle::atof reads it, into
// `value`; false when it is beyond a double's range, however its exponent
// and its digits are written: 0.000...1e1000000 is too large, 1000...0e-1000000
// a tiny number, read as 0.
bool read_number(const std::string& text, double& value);

}  // namespace cli
