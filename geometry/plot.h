// PLOT: the UP and OVER distances to measure on the map for a location.
#pragma once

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

// The distances on map `map_number` from an SE corner of kind `corner_kind` at
// (`d3`, `d4`) to the location (`d1` latitude, `d2` longitude), in degrees.
plot_result plot_distances(int map_number, int corner_kind, double d1, double d2, double d3,
                           double d4);

// Shows the distances for the location (`d1` latitude, `d2` longitude) from
// the SE corner (`d3`, `d4`), or the not-on-map message.
void plot_loc(double d1, double d2, double d3, double d4);

// Shows the not-on-map message for three seconds, then erases it.
void location_error();
