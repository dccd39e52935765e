#include "core/find.h"

#include <cmath>
#include <cstdio>

#include "core/map_params.h"
#include "core/map_size.h"
#include "core/plot.h"

// The point lies in the same proportion of the reference area as the
// distances are of its height and width; nothing tests that it is inside.
find_measures find_in_area(const reference_area& r, double up, double over, double d1, double d2) {
    if (!measurable(r.paper)) return {false, 0, 0};
    double lat = r.extent.lat_ref * up / r.paper.height + d1;
    double lng = r.extent.lng_ref * over / r.paper.width + d2;
    if (!std::isfinite(lat) || !std::isfinite(lng)) return {false, 0, 0};
    return {true, lat, lng};
}

find_measures find_measure(int map_number, int corner_kind, double up, double over, double d1,
                           double d2) {
    return find_in_area(reference_area_at(map_number, corner_kind, d1, d2), up, over, d1, d2);
}

find_result find_point(int map_number, int corner_kind, double up, double over, double d1,
                       double d2) {
    find_measures m = find_measure(map_number, corner_kind, up, over, d1, d2);
    find_result r{m.found, m.lat, m.lng, {}, {}};
    if (!r.found) {
        std::snprintf(r.lat_text, sizeof r.lat_text, "%s", no_point_text);
        std::snprintf(r.lng_text, sizeof r.lng_text, "%s", no_point_text);
        return r;
    }
    angle::ddmmss(r.lat, r.lat_text);
    angle::ddmmss(r.lng, r.lng_text);
    return r;
}

namespace {

// PLOT measures OVER at the mean latitude of the location and the SE corner,
// which runs from the corner's latitude to the middle of the reference area;
// a degree of longitude is longest where that mean lies nearest the equator.
double widest_plot_over(const reference_area& r, double d1, double d2) {
    const map_parameters& p = r.extent;
    double middle = d1 + p.lat_ref / 2;
    double nearest_mean = d1 > 0 ? d1 : middle < 0 ? middle : 0;
    plot_measures m = plot_in_area(r, 2 * nearest_mean - d1, d2 + p.lng_ref, d1, d2);
    // Only a width that shows above the smallest limit needs its hundredths.
    if (!m.on_map || m.over < max_over_cm) return 0;
    char shown[distance_text_size];
    std::snprintf(shown, sizeof shown, "%.2f", m.over);
    return angle::atof(shown);
}

}  // namespace

double over_limit_in_area(const reference_area& r, double d1, double d2) {
    double widest = widest_plot_over(r, d1, d2);
    return widest > max_over_cm ? widest : max_over_cm;
}

double over_limit_cm(int map_number, int corner_kind, double d1, double d2) {
    return over_limit_in_area(reference_area_at(map_number, corner_kind, d1, d2), d1, d2);
}
