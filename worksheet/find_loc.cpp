/*
 * Has find_point compute the point for the selected map and corner kind, then shows both resulting
 * texts.
 */
#include "worksheet/find_loc.h"

#include "core/find.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

void find_loc(double y, double x, double lat, double lng) {
    find_result r = find_point(map_no, se_corner, y, x, lat, lng);
    show_field(loc_lat_field, r.lat_text, angle_reach);
    show_field(loc_lng_field, r.lng_text, angle_reach);
}
