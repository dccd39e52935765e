#include "cli/commands.h"

#include <utility>

#include "cli/figures.h"
#include "cli/plain_number.h"
#include "cli/quoted.h"
#include "cli/reference_area.h"
#include "core/angle.h"
#include "core/find.h"
#include "core/map_params.h"
#include "core/map_size.h"
#include "core/plot.h"

namespace cli {
namespace {

constexpr field_spec se_lat_field{"SE_LAT", field_kind::latitude, nullptr};
constexpr field_spec se_lng_field{"SE_LNG", field_kind::longitude, nullptr};

double largest_up(int, int, double, double) { return max_up_cm; }

double largest_over(int map_no, int corner_kind, double se_lat, double se_lng) {
    return over_limit_in_area(last_reference_area(map_no, corner_kind, se_lat, se_lng), se_lat,
                              se_lng);
}

outcome figures(std::string first, std::string second) {
    return {computed, {std::move(first), std::move(second)}, {}};
}

outcome failure(int status, std::string why) { return {status, {}, std::move(why)}; }

bool from_tick_corner(const site_options& o) { return o.corner_kind == nearst_tick; }

// What the worksheet shows, to the hundredth, of a width or height on paper.
// The figure is a plain number, read in place as angle::atof reads it.
double as_shown(double cm) {
    const std::string shown = cm_figure(cm, 0);
    double v;
    return read_plain_number(shown, v) ? v : angle::atof(shown.c_str());
}

// values: SE_LAT, SE_LNG, LAT, LNG.
outcome plot(const site_options& o, const double* v) {
    const reference_area& area = last_reference_area(o.map_no, o.corner_kind, v[0], v[1]);
    plot_measures r = plot_in_area(area, v[2], v[3], v[0], v[1]);
    if (!r.on_map)
        return failure(not_computed, from_tick_corner(o) ? "location not in the tick quadrant"
                                                         : "location not on map");
    return figures(cm_figure(r.up, o.precision), cm_figure(r.over, o.precision));
}

// A point measured beyond the reference area's width or height, as the
// worksheet shows them, is not on the map: the far corner measured as
// printed still is.
bool measured_on_map(const paper_area& a, const double* v) {
    return v[2] <= as_shown(a.width) && v[3] <= as_shown(a.height);
}

// Decimal degrees as GIS tools write them: north and east positive.
outcome decimal_point(const site_options& o, const find_measures& r) {
    return figures(degrees_figure(r.lat, o.precision), degrees_figure(-r.lng, o.precision));
}

// values: SE_LAT, SE_LNG, OVER, UP.
outcome find(const site_options& o, const double* v) {
    // One reference area serves OVER's range, the point and the test that it is on the map.
    reference_area area = last_reference_area(o.map_no, o.corner_kind, v[0], v[1]);
    find_measures r = find_in_area(area, v[3], v[2], v[0], v[1]);
    if (!r.found) return failure(not_computed, "no point: the area has no size on paper");
    if (!measured_on_map(area.paper, v))
        return failure(not_computed, from_tick_corner(o) ? "point not in the tick quadrant"
                                                         : "point not on map");
    std::string lat = dms_figure(r.lat, o.precision), lng = dms_figure(r.lng, o.precision);
    if (lat.empty() || lng.empty())
        return failure(not_computed, "no point: the point found is out of range");
    if (o.decimal) return decimal_point(o, r);
    return figures(std::move(lat), std::move(lng));
}

// values: SE_LAT, SE_LNG.
outcome size(const site_options& o, const double* v) {
    map_size_result r = map_dimensions(o.map_no, v[0], v[1]);
    if (r.shown) return figures(cm_figure(r.width, o.precision), cm_figure(r.height, o.precision));
    if (!(v[0] > 0 && v[1] > 0))
        return failure(not_computed, "no map size: the SE corner must lie north and west of 0");
    return failure(not_computed, "no map size: the map has no size on paper there");
}

const command_spec commands[] = {
    {"plot",
     true,
     4,
     {se_lat_field,
      se_lng_field,
      {"LAT", field_kind::latitude, nullptr},
      {"LNG", field_kind::longitude, nullptr}},
     {"up_cm", "over_cm"},
     plot},
    {"find",
     true,
     4,
     {se_lat_field,
      se_lng_field,
      {"OVER", field_kind::distance, largest_over},
      {"UP", field_kind::distance, largest_up}},
     {"lat", "lng"},
     find},
    {"size", false, 2, {se_lat_field, se_lng_field}, {"width_cm", "height_cm"}, size},
};

}  // namespace

const command_spec* find_command(const std::string& name) {
    for (const command_spec& c : commands)
        if (name == c.name) return &c;
    return nullptr;
}

outcome run_site(const command_spec& c, const site_options& o,
                 const std::vector<std::string>& values) {
    int given = static_cast<int>(values.size());
    if (given < c.field_count)
        return failure(refused, std::string("missing ") + c.fields[given].name);
    if (given > c.field_count)
        return failure(refused, "extra value " + quoted(values[c.field_count]));
    // The SE corner comes first: a distance's range depends on it.
    double v[max_fields] = {};
    for (int i = 0; i < c.field_count; ++i) {
        const field_spec& f = c.fields[i];
        double max_cm = f.max_cm ? f.max_cm(o.map_no, o.corner_kind, v[0], v[1]) : 0;
        angle_signs signs = o.signed_values ? angle_signs::gis : angle_signs::worksheet;
        value_reading r = read_value(f, values[i], signs, max_cm);
        if (!r.ok) return failure(refused, r.error);
        v[i] = r.value;
    }
    return c.compute(o, v);
}

}  // namespace cli
