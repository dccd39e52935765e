#include "cli/commands.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "entry/angle.h"
#include "geometry/find.h"
#include "geometry/map_params.h"
#include "geometry/map_size.h"
#include "geometry/plot.h"

namespace cli {
namespace {

constexpr field_spec se_lat_field{"SE_LAT", true, nullptr};
constexpr field_spec se_lng_field{"SE_LNG", true, nullptr};

double largest_up(int, int, double, double) { return max_up_cm; }

std::string without_leading_blanks(const char* text) {
    while (*text == ' ') ++text;
    return text;
}

outcome figures(const char* first, const char* second) {
    return {computed, {without_leading_blanks(first), without_leading_blanks(second)}, {}};
}

outcome failure(int status, std::string why) { return {status, {}, std::move(why)}; }

// values: SE_LAT, SE_LNG, LAT, LNG.
outcome plot(const site_options& o, const double* v) {
    plot_result r = plot_distances(o.map_no, o.corner_kind, v[2], v[3], v[0], v[1]);
    if (!r.on_map) return failure(not_computed, "location not on map");
    return figures(r.up_text, r.over_text);
}

bool shows_degrees(const char* text) { return std::strcmp(text, angle::out_of_range_text) != 0; }

// values: SE_LAT, SE_LNG, OVER, UP.
outcome find(const site_options& o, const double* v) {
    find_result r = find_point(o.map_no, o.corner_kind, v[3], v[2], v[0], v[1]);
    if (!r.found) return failure(not_computed, "no point: the area has no size on paper");
    if (!shows_degrees(r.lat_text) || !shows_degrees(r.lng_text))
        return failure(not_computed, "no point: the point found is out of range");
    return figures(r.lat_text, r.lng_text);
}

// values: SE_LAT, SE_LNG.
outcome size(const site_options& o, const double* v) {
    map_size_result r = map_dimensions(o.map_no, v[0], v[1]);
    if (r.shown) {
        char width[map_size_text_size], height[map_size_text_size];
        std::snprintf(width, sizeof width, "%5.2f", r.width);
        std::snprintf(height, sizeof height, "%5.2f", r.height);
        return figures(width, height);
    }
    if (!(v[0] > 0 && v[1] > 0))
        return failure(not_computed, "no map size: the SE corner must lie north and west of 0");
    return failure(not_computed, "no map size: the map has no size on paper there");
}

const command_spec commands[] = {
    {"plot",
     true,
     4,
     {se_lat_field, se_lng_field, {"LAT", true, nullptr}, {"LNG", true, nullptr}},
     {"up_cm", "over_cm"},
     plot},
    {"find",
     true,
     4,
     {se_lat_field, se_lng_field, {"OVER", false, over_limit_cm}, {"UP", false, largest_up}},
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
        return failure(refused, "extra value '" + values[c.field_count] + "'");
    // The SE corner comes first: a distance's range depends on it.
    double v[max_fields] = {};
    for (int i = 0; i < c.field_count; ++i) {
        const field_spec& f = c.fields[i];
        double max_cm = f.max_cm ? f.max_cm(o.map_no, o.corner_kind, v[0], v[1]) : 0;
        value_reading r = read_value(f, values[i], max_cm);
        if (!r.ok) return failure(refused, r.error);
        v[i] = r.value;
    }
    return c.compute(o, v);
}

}  // namespace cli
