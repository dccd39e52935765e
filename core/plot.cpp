/*
 * Tests a location against the reference area built at the SE corner, and measures its paper
 * distances only once it proves to lie there.
 */
#include "core/plot.h"

#include <cmath>
#include <cstdio>

#include "core/map_params.h"
#include "core/map_size.h"

// False for anything that is not a number.
bool within_extent(double difference, double extent) {
    return difference >= -edge_tolerance_deg && difference <= extent + edge_tolerance_deg;
}

plot_measures plot_in_area(const reference_area& r, double d1, double d2, double d3, double d4) {
    // A corner where the reference area has no size on paper holds no location.
    if (!measurable(r.paper)) return {false, 0, 0};
    // Signed differences reject a location south or east of the corner, which the absolute values
    // in paper_between would hide.
    if (!within_extent(d1 - d3, r.extent.lat_ref) || !within_extent(d2 - d4, r.extent.lng_ref))
        return {false, 0, 0};
    // Taken at the mean latitude of corner and location, not the area's own, so OVER may exceed
    // the area's width.
    paper_area a = paper_between(d1, d2, d3, d4, r.extent.scale);
    return {true, a.height, a.width};
}

plot_measures plot_measure(int map_number, int corner_kind, double d1, double d2, double d3,
                           double d4) {
    return plot_in_area(reference_area_at(map_number, corner_kind, d3, d4), d1, d2, d3, d4);
}

plot_result plot_distances(int map_number, int corner_kind, double d1, double d2, double d3,
                           double d4) {
    plot_measures m = plot_measure(map_number, corner_kind, d1, d2, d3, d4);
    plot_result r{m.on_map, m.up, m.over, {}, {}};
    // Both texts are empty strings here, zeroed by their {}.
    if (!r.on_map) return r;
    std::snprintf(r.up_text, sizeof r.up_text, "%5.2f", r.up);
    std::snprintf(r.over_text, sizeof r.over_text, "%5.2f", r.over);
    return r;
}
