// FIND: the latitude and longitude of a point measured on the map.
#pragma once

#include "core/angle.h"
#include "core/map_size.h"

// The distances FIND takes, in cm, from 0: UP up to max_up_cm, and OVER up to
// max_over_cm or, on a map wider than that, up to the widest OVER that PLOT
// can show from the SE corner (see over_limit_cm).
constexpr double max_over_cm = 99.9;
constexpr double max_up_cm = 99.99;

// The largest OVER distance taken on map `map_number` from an SE corner of
// kind `corner_kind` at (`d1`, `d2`): max_over_cm, or the widest OVER that
// PLOT shows from there, to the hundredth that it shows, if that is larger.
double over_limit_cm(int map_number, int corner_kind, double d1, double d2);
// The same in the reference area `r` of the SE corner (`d1`, `d2`).
double over_limit_in_area(const reference_area& r, double d1, double d2);

// Shown in both location fields when the area measured in has no width or
// no height on paper, or the point found is not a number.
constexpr char no_point_text[] = " NO POINT";

constexpr int position_text_size = angle::ddmmss_max_length + 1;

// The point found, in decimal degrees and as the location fields show it;
// when none is found, both texts are no_point_text.
struct find_result {
    bool found;
    double lat, lng;
    char lat_text[position_text_size];
    char lng_text[position_text_size];
};

// The point alone, in decimal degrees, for callers that show it their own way.
struct find_measures {
    bool found;
    double lat, lng;
};
find_measures find_measure(int map_number, int corner_kind, double up, double over, double d1,
                           double d2);
// The same in the reference area `r` of the SE corner (`d1`, `d2`).
find_measures find_in_area(const reference_area& r, double up, double over, double d1, double d2);

// The point `up` cm north and `over` cm west of an SE corner of kind
// `corner_kind` at (`d1`, `d2`) on map `map_number`.
find_result find_point(int map_number, int corner_kind, double up, double over, double d1,
                       double d2);
