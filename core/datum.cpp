/*
 * Looks datums up in one constant table, by typed name whatever its letter case, or by enum value
 * for the display name.
 */
#include "core/datum.h"

#include <cctype>

namespace {

struct datum_entry {
    datum d;
    const char* typed;  // as an option names it, upper-cased
    const char* name;
};

constexpr datum_entry datums[] = {
    {datum::nad27, "NAD27", "NAD 27"},
    {datum::nad83, "NAD83", "NAD 83"},
    {datum::wgs84, "WGS84", "WGS 84"},
};

std::string upper_case(std::string s) {
    // std::toupper is undefined for a negative char, so each goes through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool datum_named(const std::string& typed, datum& d) {
    const std::string name = upper_case(typed);
    for (const datum_entry& e : datums)
        if (name == e.typed) {
            d = e.d;
            return true;
        }
    // `d` still holds the caller's value here.
    return false;
}

const char* datum_name(datum d) {
    for (const datum_entry& e : datums)
        if (e.d == d) return e.name;
    return "";
}
