// Map size: the whole map's width and height on paper at the SE corner's latitude.
#pragma once

#include "core/map_params.h"

// Height and width on paper, in centimetres, of the area that reaches
// `p.lat_ref` north and `p.lng_ref` west of the SE corner (`d1`, `d2`),
// measured at the area's own mean latitude.
paper_area area_on_paper(map_parameters p, double d1, double d2);

// The area measured from an SE corner: the extent that the corner kind makes
// of the map, and its size on paper at the corner. PLOT and FIND work in it.
struct reference_area {
    map_parameters extent;  // the whole map's, or the tick quadrant's
    paper_area paper;
};
reference_area reference_area_at(int map_number, int corner_kind, double d1, double d2);

// Less than this shows as 0.00: nothing can be measured in such an area.
constexpr double least_measurable_cm = 0.005;

// False for an area with no height or no width that a ruler could measure:
// at and beyond a mean latitude of 90 degrees, where the width vanishes and
// turns negative, and at corners so large that the extent no longer adds to
// them, or that are not numbers.
bool measurable(paper_area a);

// Room for the map size text: two distances with two decimals.
constexpr int map_size_text_size = 32;

// What the map size field shows: the width and the height, or 12 blanks
// when the corner is not north and west of 0 or the map has no size there.
struct map_size_result {
    bool shown;
    double width, height;  // centimetres
    char text[map_size_text_size];
};
map_size_result map_dimensions(int map_number, double d1, double d2);
