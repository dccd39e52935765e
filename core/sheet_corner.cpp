#include "core/sheet_corner.h"

#include <cmath>

#include "core/map_params.h"
#include "core/plot.h"

namespace {

constexpr double seconds_per_degree = 3600;
constexpr double north_pole_sec = 90 * seconds_per_degree;

// Row n - 1 is map n.
constexpr bool grid_of_map[map_types] = {true, true, true, false, true, true, true};

// A grid spacing in whole seconds of arc, so that the grid lines are exact.
double spacing_sec(double degrees) { return std::round(degrees * seconds_per_degree); }

// The grid line at or below `sec`, a point within the edge tolerance above a
// line being on it.
double line_at_or_below(double sec, double spacing) {
    const double tolerance_sec = edge_tolerance_deg * seconds_per_degree;
    return std::floor((sec + tolerance_sec) / spacing) * spacing;
}

}  // namespace

bool sheets_on_grid(int map_number) {
    return map_number >= 1 && map_number <= map_types && grid_of_map[map_number - 1];
}

sheet_corner_result sheet_corner(int map_number, int corner_kind, double lat, double lng) {
    if (!sheets_on_grid(map_number)) return {false, 0, 0};
    map_parameters area = ref_extent(map_params(map_number), corner_kind);
    const double lat_step = spacing_sec(area.lat_ref), lng_step = spacing_sec(area.lng_ref);
    double se_lat = line_at_or_below(lat * seconds_per_degree, lat_step);
    if (se_lat + lat_step > north_pole_sec) se_lat = north_pole_sec - lat_step;
    double se_lng = line_at_or_below(lng * seconds_per_degree, lng_step);
    return {true, se_lat / seconds_per_degree, se_lng / seconds_per_degree};
}
