// The paper map: the map types, the corner kind and the degree-length model.
#pragma once

#include <cmath>

// Corner kinds: measurements start at the SE corner of the map itself, or
// at the SE corner of the tick quadrant that holds the point.
constexpr int map = 0;
constexpr int nearst_tick = 1;

// Degrees in one radian.
inline const double radians = 45 / std::atan(1.0);

// The map types, numbered from 1.
constexpr int map_types = 7;

// Extents and tick spacing in degrees; scale in thousands (24 is 1:24,000).
struct map_parameters {
    double lng_ref;
    double lat_ref;
    double tick;
    double scale;
};

// The parameters of map `map_no`. A number that names no map gets ticks
// every 2.5', a scale of 24 and no extent.
map_parameters map_params(int map_no);

// The area measured from the SE corner: the whole map, or one tick quadrant.
map_parameters ref_extent(map_parameters p, int se_corner);

// Kilometres per degree of latitude and of longitude at mean latitude `m`, in radians.
double KPDlat(double m);
double KPDlon(double m);

// Centimetres on the map for `km` on the ground at `scale`.
double map_cm(double km, double scale);

// The mean of two latitudes in degrees, in radians.
double mean_lat(double lat1, double lat2);

// North-south and east-west distances on paper, in centimetres.
struct paper_area {
    double height;
    double width;
};

// The paper distances between two points (degrees) at `scale`: the
// differences of latitude and of longitude, each at the points' mean latitude.
paper_area paper_between(double lat1, double lng1, double lat2, double lng2, double scale);
