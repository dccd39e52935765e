#include "cli/reference_area.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/angle.h"
#include "core/map_size.h"

namespace cli {
namespace {

struct kept_area {
    bool valid = false;
    int map_number = 0, corner_kind = 0;
    double d1 = 0, d2 = 0;
    reference_area area{};
};

// The same bits: a NaN matches itself, and 0 and -0 stay apart.
bool same_double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool is_for(const kept_area& k, int map_number, int corner_kind, double d1, double d2) {
    return k.valid && k.map_number == map_number && k.corner_kind == corner_kind &&
           same_double(k.d1, d1) && same_double(k.d2, d2);
}

}  // namespace

reference_area reference_area_at(int map_number, int corner_kind, double d1, double d2) {
    map_parameters p = ref_extent(map_params(map_number), corner_kind);
    return {p, area_on_paper(p, d1, d2)};
}

const reference_area& last_reference_area(int map_number, int corner_kind, double d1, double d2) {
    thread_local kept_area kept;
    if (!is_for(kept, map_number, corner_kind, d1, d2))
        kept = {true, map_number, corner_kind,
                d1,   d2,         reference_area_at(map_number, corner_kind, d1, d2)};
    return kept.area;
}

// plot_measure's steps, in its order.
plot_measures plot_in_area(const reference_area& r, double d1, double d2, double d3, double d4) {
    if (!measurable(r.paper)) return {false, 0, 0};
    if (!within_extent(d1 - d3, r.extent.lat_ref) || !within_extent(d2 - d4, r.extent.lng_ref))
        return {false, 0, 0};
    paper_area a = paper_between(d1, d2, d3, d4, r.extent.scale);
    return {true, a.height, a.width};
}

// over_limit_cm's steps, in its order: the widest OVER that PLOT shows,
// measured where the mean latitude lies nearest the equator.
double over_limit_in_area(const reference_area& r, double d1, double d2) {
    const map_parameters& p = r.extent;
    double middle = d1 + p.lat_ref / 2;
    double nearest_mean = d1 > 0 ? d1 : middle < 0 ? middle : 0;
    plot_measures m = plot_in_area(r, 2 * nearest_mean - d1, d2 + p.lng_ref, d1, d2);
    double widest = 0;
    if (m.on_map && !(m.over < max_over_cm)) {
        char shown[distance_text_size];
        std::snprintf(shown, sizeof shown, "%.2f", m.over);
        widest = angle::atof(shown);
    }
    return widest > max_over_cm ? widest : max_over_cm;
}

// find_measure's steps, in its order.
find_measures find_in_area(const reference_area& r, double up, double over, double d1, double d2) {
    if (!measurable(r.paper)) return {false, 0, 0};
    double lat = r.extent.lat_ref * up / r.paper.height + d1;
    double lng = r.extent.lng_ref * over / r.paper.width + d2;
    if (!std::isfinite(lat) || !std::isfinite(lng)) return {false, 0, 0};
    return {true, lat, lng};
}

}  // namespace cli
