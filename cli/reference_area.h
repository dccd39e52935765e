// The reference area of an SE corner, computed once and used by PLOT and
// FIND for all they measure from it: the geometry's own steps in its own
// order, so that every double is the one the worksheet computes.
#pragma once

#include "core/find.h"
#include "core/map_params.h"
#include "core/plot.h"

namespace cli {

struct reference_area {
    map_parameters extent;  // the whole map's, or the tick quadrant's
    paper_area paper;       // its size on paper at the SE corner
};

reference_area reference_area_at(int map_number, int corner_kind, double d1, double d2);

// The area of the last corner asked for again when the map, the corner kind
// and the corner's doubles are the same: FIND needs it twice a row, and the
// rows of a file often share their corner.
const reference_area& last_reference_area(int map_number, int corner_kind, double d1, double d2);

// What plot_measure gives for the location (`d1`, `d2`) from the SE corner
// (`d3`, `d4`) whose area `r` is.
plot_measures plot_in_area(const reference_area& r, double d1, double d2, double d3, double d4);

// What over_limit_cm gives for the SE corner (`d1`, `d2`) whose area `r` is.
double over_limit_in_area(const reference_area& r, double d1, double d2);

// What find_measure gives for the SE corner (`d1`, `d2`) whose area `r` is.
find_measures find_in_area(const reference_area& r, double up, double over, double d1, double d2);

}  // namespace cli
