/*
 * Gets the selected map's dimensions as text and puts them in their field.
 */
#include "worksheet/map_size.h"

#include "core/map_size.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

void map_size(double lat, double lng) {
    map_size_result r = map_dimensions(map_no, lat, lng);
    show_field(map_size_field, r.text, map_size_reach);
}
