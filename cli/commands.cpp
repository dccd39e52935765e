#include "cli/commands.h"

#include <cmath>
#include <utility>

#include "cli/conversions.h"
#include "cli/figures.h"
#include "cli/plain_number.h"
#include "cli/quoted.h"
#include "cli/reference_area.h"
#include "core/angle.h"
#include "core/find.h"
#include "core/map_params.h"
#include "core/map_size.h"
#include "core/plot.h"
#include "core/sheet_corner.h"
#include "core/uncertainty.h"

namespace cli {
namespace {

constexpr field_spec se_lat_field{"SE_LAT", field_kind::latitude, nullptr};
constexpr field_spec se_lng_field{"SE_LNG", field_kind::longitude, nullptr};
constexpr field_spec lat_field{"LAT", field_kind::latitude, nullptr};
constexpr field_spec lng_field{"LNG", field_kind::longitude, nullptr};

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

// values: SE_LAT, SE_LNG, LAT, LNG; the SE corner in the map's datum, as the
// sheet prints it.
outcome plot(const site_options& o, const double* v) {
    converted_point p = onto_map(o, v[2], v[3]);
    if (!p.ok) return p.failed;
    const reference_area& area = last_reference_area(o.map_no, o.corner_kind, v[0], v[1]);
    plot_measures r = plot_in_area(area, p.lat, p.lng, v[0], v[1]);
    if (!r.on_map)
        return failure(not_computed, from_tick_corner(o) ? "location not in the tick quadrant"
                                                         : "location not on map");
    return figures(cm_figure(r.up, o.precision), cm_figure(r.over, o.precision));
}

// Whether `cm` is at most `edge` as the worksheet shows it. The figure shown
// lies within half a hundredth of the edge, so that only a distance near the
// edge needs the figure itself.
bool within_shown(double cm, double edge) {
    constexpr double clearly = 0.01, largest_plain = 1e6;
    if (std::fabs(edge) < largest_plain) {
        if (cm <= edge - clearly) return true;
        if (cm > edge + clearly) return false;
    }
    return cm <= as_shown(edge);
}

// A point measured beyond the reference area's width or height, as the
// worksheet shows them, is not on the map: the far corner measured as
// printed still is.
bool measured_on_map(const paper_area& a, const double* v) {
    return within_shown(v[2], a.width) && within_shown(v[3], a.height);
}

// Decimal degrees as GIS tools write them, north and east positive, or as
// find prints them; empty where the degrees do not fit.
outcome point_figures(const site_options& o, double lat, double lng) {
    if (o.decimal)
        return figures(degrees_figure(lat, o.precision), degrees_figure(-lng, o.precision));
    return figures(dms_figure(lat, o.precision), dms_figure(lng, o.precision));
}

// False where the point's whole degrees do not fit the worksheet's text.
bool fits_worksheet(const site_options& o, const outcome& point, double lat, double lng) {
    if (!o.decimal) return !point.figures[0].empty() && !point.figures[1].empty();
    return angle::ddmmss_parts(lat).shown && angle::ddmmss_parts(lng).shown;
}

std::string whole_metres_figure(double metres) { return std::to_string(whole_metres_up(metres)); }

// How far the point found may be off: the map's reading and, where the
// point was converted, the transformation's accuracy, root-sum-squared.
std::string uncertainty_figure(const site_options& o, double conversion_m) {
    return whole_metres_figure(std::hypot(find_uncertainty_m(o.map_no, o.ruler_mm), conversion_m));
}

// values: SE_LAT, SE_LNG, OVER, UP.
outcome find(const site_options& o, const double* v) {
    // One reference area serves OVER's range, the point and the test that it is on the map.
    reference_area area = last_reference_area(o.map_no, o.corner_kind, v[0], v[1]);
    find_measures r = find_in_area(area, v[3], v[2], v[0], v[1]);
    if (!r.found) return failure(not_computed, "no point: the area has no size on paper");
    if (!measured_on_map(area.paper, v))
        return failure(not_computed,
                       from_tick_corner(o) ? "point not in the tick quadrant" : "point not on map");
    converted_point p = off_map(o, r.lat, r.lng);
    if (!p.ok) return p.failed;
    outcome found = point_figures(o, p.lat, p.lng);
    if (!fits_worksheet(o, found, p.lat, p.lng))
        return failure(not_computed, "no point: the point found is out of range");
    if (o.uncertainty) found.figures[2] = uncertainty_figure(o, p.accuracy_m);
    return found;
}

// values: SE_LAT, SE_LNG.
outcome size(const site_options& o, const double* v) {
    map_size_result r = map_dimensions(o.map_no, v[0], v[1]);
    if (r.shown) return figures(cm_figure(r.width, o.precision), cm_figure(r.height, o.precision));
    if (!(v[0] > 0 && v[1] > 0))
        return failure(not_computed, "no map size: the SE corner must lie north and west of 0");
    return failure(not_computed, "no map size: the map has no size on paper there");
}

// An angle as find prints it, bare where a bare figure reads as meant, and
// otherwise positive with its hemisphere letter, which reads alike with and
// without --signed.
std::string corner_figure(double degrees, bool bare_when_positive, const char* positive,
                          const char* negative) {
    if (degrees >= 0) return dms_figure(degrees, 0) + (bare_when_positive ? "" : positive);
    return dms_figure(-degrees, 0) + negative;
}

// values: LAT, LNG; the corner found in the map's datum, as the sheet prints it.
outcome corner(const site_options& o, const double* v) {
    converted_point p = onto_map(o, v[0], v[1]);
    if (!p.ok) return p.failed;
    sheet_corner_result c = sheet_corner(o.map_no, o.corner_kind, p.lat, p.lng);
    // Refused for every site ahead of the first: see corner_refusal.
    if (!c.found) return failure(refused, "no sheet grid for this map type");
    return figures(corner_figure(c.lat, true, " N", " S"),
                   corner_figure(c.lng, !o.signed_values, " W", " E"));
}

std::string corner_refusal(const site_options& o) {
    if (sheets_on_grid(o.map_no)) return "";
    return "map " + std::to_string(o.map_no) +
           "'s sheets lie on no regular grid of latitude and longitude, so corner cannot "
           "find their SE corners: read the corner off the map";
}

// values: LAT, LNG, from --from into --to.
outcome convert(const site_options& o, const double* v) {
    converted_point p = convert_point(o, o.from, o.to, v[0], v[1]);
    if (!p.ok) return p.failed;
    outcome converted = point_figures(o, p.lat, p.lng);
    if (!fits_worksheet(o, converted, p.lat, p.lng))
        return failure(not_computed, "no point: the point converted is out of range");
    converted.figures[2] = whole_metres_figure(p.accuracy_m);
    return converted;
}

constexpr result_spec column(const char* name) { return {name, "", "", false}; }

const command_spec commands[] = {
    {"plot",
     4,
     {se_lat_field, se_lng_field, lat_field, lng_field},
     2,
     {column("up_cm"), column("over_cm")},
     plot,
     nullptr,
     false,
     false},
    {"find",
     4,
     {se_lat_field,
      se_lng_field,
      {"OVER", field_kind::distance, largest_over},
      {"UP", field_kind::distance, largest_up}},
     3,
     {column("lat"), column("lng"), {"uncertainty_m", "\u00B1", " m", true}},
     find,
     nullptr,
     false,
     false},
    {"size",
     2,
     {se_lat_field, se_lng_field},
     2,
     {column("width_cm"), column("height_cm")},
     size,
     nullptr,
     false,
     false},
    {"corner",
     2,
     {lat_field, lng_field},
     2,
     {column("se_lat"), column("se_lng")},
     corner,
     corner_refusal,
     true,
     false},
    {"datum",
     2,
     {lat_field, lng_field},
     3,
     {column("datum_lat"), column("datum_lng"), {"accuracy_m", "\u00B1", " m", false}},
     convert,
     nullptr,
     false,
     true},
};

}  // namespace

const command_spec* find_command(const std::string& name) {
    for (const command_spec& c : commands)
        if (name == c.name) return &c;
    return nullptr;
}

bool converts_datums(const site_options& o) { return o.map_datum != o.point_datum; }

bool needs_converter(const command_spec& c, const site_options& o) {
    return c.always_converts || converts_datums(o);
}

int results_shown(const command_spec& c, const site_options& o) {
    int shown = 0;
    while (shown < c.result_count && (!c.results[shown].with_uncertainty_only || o.uncertainty))
        ++shown;
    return shown;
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
