// Typed angles to decimal degrees, and decimal degrees to the worksheet's
// degrees-minutes-seconds text.
#pragma once

namespace angle {

// Removes every blank from `s`, in place.
void rm_spaces(char* s);

// The decimal number at the start of `text`: optional sign, digits with at
// most one point, optional exponent. Reading stops at the first character
// that does not continue the number; no number reads as 0. A point is the
// decimal point whatever the locale; no hexadecimal, no "inf" or "nan".
double atof(const char* text);

// An angle typed as decimal degrees (up to 180), DDMM (up to 1800) or
// DDMMSS, in decimal degrees.
double decdeg(double l);

// Shown for an angle whose whole degrees do not fit 16 bits, or that is not
// a number at all: the shape of the field, with no digit that could be misread.
constexpr char out_of_range_text[] = "*** ** **";

// Longest text that ddmmss writes, without its terminator.
constexpr int ddmmss_max_length = 20;

// The whole degrees, minutes and rounded seconds that ddmmss shows, each
// truncated toward zero; `shown` false where it shows out_of_range_text.
struct dms_parts {
    bool shown;
    int dd, mm, ss;
};
dms_parts ddmmss_parts(double dms);

// The angle as "%3i %02i %02i" degrees, minutes and seconds into `s`, which
// holds at least ddmmss_max_length + 1 characters.
void ddmmss(double dms, char* s);

}  // namespace angle
