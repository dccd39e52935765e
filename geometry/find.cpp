#include "geometry/find.h"

#include <cmath>
#include <cstdio>

#include "console/console.h"
#include "geometry/map_params.h"
#include "geometry/map_size.h"
#include "shell/state.h"
#include "shell/worksheet.h"

// The point lies in the same proportion of the reference area as the
// distances are of its height and width; nothing tests that it is inside.
find_result find_point(int map_number, int corner_kind, double up, double over, double d1,
                       double d2) {
    find_result r{false, 0, 0, {}, {}};
    std::snprintf(r.lat_text, sizeof r.lat_text, "%s", no_point_text);
    std::snprintf(r.lng_text, sizeof r.lng_text, "%s", no_point_text);
    map_parameters p = ref_extent(map_params(map_number), corner_kind);
    paper_area a = area_on_paper(p, d1, d2);
    if (!measurable(a)) return r;
    double lat = p.lat_ref * up / a.height + d1;
    double lng = p.lng_ref * over / a.width + d2;
    if (!std::isfinite(lat) || !std::isfinite(lng)) return r;
    r.found = true;
    r.lat = lat;
    r.lng = lng;
    angle::ddmmss(lat, r.lat_text);
    angle::ddmmss(lng, r.lng_text);
    return r;
}

void find_loc(double y, double x, double lat, double lng) {
    find_result r = find_point(map_no, se_corner, y, x, lat, lng);
    show_field(loc_lat_field, r.lat_text, angle_reach);
    show_field(loc_lng_field, r.lng_text, angle_reach);
}
