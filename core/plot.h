// PLOT: the UP and OVER distances to measure on the map for a location.
#pragma once

#include "core/map_size.h"

// How far, in degrees, a location may lie past an edge of the reference area
// and still be on it: a millionth of a second of arc, far below anything a
// field shows and far above the rounding of two converted angles, so that a
// location typed exactly on the north or west edge is on the map.
constexpr double edge_tolerance_deg = 1e-6 / 3600;

// True when a location `difference` degrees north (or west) of the SE corner
// lies on the reference area of that `extent`: from the corner up to the far
// edge, both edges included.
bool within_extent(double difference, double extent);

// Room for a distance in centimetres with two decimals.
constexpr int distance_text_size = 16;

// The distances to measure from the SE corner, or none when the location is
// not on the map.
struct plot_result {
    bool on_map;
    double up, over;  // centimetres north and west of the SE corner
    char up_text[distance_text_size];
    char over_text[distance_text_size];
};

// The distances alone, in centimetres, for callers that show them their own way.
struct plot_measures {
    bool on_map;
    double up, over;
};
plot_measures plot_measure(int map_number, int corner_kind, double d1, double d2, double d3,
                           double d4);
// The same in the reference area `r` of the SE corner (`d3`, `d4`), worked
// out once for every location measured from it.
plot_measures plot_in_area(const reference_area& r, double d1, double d2, double d3, double d4);

// The distances on map `map_number` from an SE corner of kind `corner_kind` at
// (`d3`, `d4`) to the location (`d1` latitude, `d2` longitude), in degrees.
plot_result plot_distances(int map_number, int corner_kind, double d1, double d2, double d3,
                           double d4);
