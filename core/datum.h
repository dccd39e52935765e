// Geodetic datums, and the conversion of a point from one into another,
// which another layer carries out: the core only names what it needs.
#pragma once

#include <string>

enum class datum { nad27, nad83, wgs84 };

// The datum that `typed` names (NAD27, NAD83 or WGS84 in any letter case);
// false when it names none.
bool datum_named(const std::string& typed, datum& d);

// "NAD 27", "NAD 83" or "WGS 84".
const char* datum_name(datum d);

enum class conversion_status {
    converted,
    // No transformation of known accuracy covers the point: refused, never
    // guessed at.
    no_transformation,
    // The conversions cannot be made at all here: their database is missing
    // or unreadable.
    unavailable,
};

struct datum_conversion {
    conversion_status status;
    double lat, lng;    // degrees, north- and west-positive
    double accuracy_m;  // of the transformation used
    std::string error;  // why there is no conversion
};

// Converts points between datums. One converter serves a whole run.
class datum_converter {
public:
    virtual ~datum_converter() = default;
    virtual datum_conversion convert(datum from, datum to, double lat, double lng) = 0;
};
