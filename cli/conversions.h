// Points converted between datums for the commands, with the failure to
// report where a point cannot be converted.
#pragma once

#include "cli/commands.h"
#include "core/datum.h"

namespace cli {

struct converted_point {
    bool ok;
    double lat, lng;    // degrees, north- and west-positive
    double accuracy_m;  // of the transformation; 0 where none was needed
    outcome failed;     // where not ok: no transformation (status 1), or none can be made (3)
};

// (lat, lng) from datum `from` into datum `to`, by the options' converter.
converted_point convert_point(const site_options& o, datum from, datum to, double lat, double lng);

// The point typed, in the map's datum; the point found on the map, in the
// datum wanted. Unchanged, with no accuracy lost, without --datum.
converted_point onto_map(const site_options& o, double lat, double lng);
converted_point off_map(const site_options& o, double lat, double lng);

}  // namespace cli
