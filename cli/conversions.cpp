/*
 * Converts one point between datums and turns a failure into an outcome carrying the exit status
 * and the converter's own message.
 */
#include "cli/conversions.h"

#include <utility>

namespace cli {

converted_point convert_point(const site_options& o, datum from, datum to, double lat, double lng) {
    // Returns before the converter is touched, since it may be null when no datums differ.
    if (from == to) return {true, lat, lng, 0, {}};
    datum_conversion c = o.converter->convert(from, to, lat, lng);
    switch (c.status) {
        case conversion_status::converted: return {true, c.lat, c.lng, c.accuracy_m, {}};
        case conversion_status::no_transformation:
            return {false, 0, 0, 0, {not_computed, {}, std::move(c.error)}};
        // Any other status stops the run, while a missing transformation fails only this point.
        default: return {false, 0, 0, 0, {io_failed, {}, std::move(c.error)}};
    }
}

converted_point onto_map(const site_options& o, double lat, double lng) {
    return convert_point(o, o.point_datum, o.map_datum, lat, lng);
}

converted_point off_map(const site_options& o, double lat, double lng) {
    return convert_point(o, o.map_datum, o.point_datum, lat, lng);
}

}  // namespace cli
