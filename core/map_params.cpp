#include "core/map_params.h"

namespace {

// In minutes of arc, as the map list shows them; row n - 1 is map n.
constexpr map_parameters map_table[map_types] = {
    {7.5, 7.5, 2.5, 24}, {7.5, 7.5, 2.5, 25}, {15, 15, 5, 62.5},   {52.5, 30, 7.5, 150},
    {60, 30, 7.5, 100},  {120, 60, 15, 250},  {7.5, 7.5, 2.5, 20},
};

constexpr double default_tick = 2.5;
constexpr double default_scale = 24;
constexpr double minutes_per_degree = 60;

// Coefficients of the FCC distance formula, in kilometres per degree.
constexpr double k1 = 111.13209;
constexpr double k2 = 0.56605;
constexpr double k3 = 0.0012;
constexpr double k4 = 0.000002;
constexpr double k5 = 111.41513;
constexpr double k6 = 0.09455;
constexpr double k7 = 0.00012;

constexpr double inches_per_metre = 39.37;
constexpr double cm_per_inch = 2.54;

}  // namespace

map_parameters map_params(int map_no) {
    map_parameters p{0, 0, default_tick, default_scale};
    if (map_no >= 1 && map_no <= map_types) p = map_table[map_no - 1];
    p.tick /= minutes_per_degree;
    p.lat_ref /= minutes_per_degree;
    p.lng_ref /= minutes_per_degree;
    return p;
}

map_parameters ref_extent(map_parameters p, int se_corner) {
    if (se_corner == nearst_tick) p.lng_ref = p.lat_ref = p.tick;
    return p;
}

// Summed from the left, in the order of the formula.
double KPDlat(double m) {
    return k1 - k2 * std::cos(2 * m) + k3 * std::cos(4 * m) - k4 * std::cos(6 * m);
}
double KPDlon(double m) { return k5 * std::cos(m) - k6 * std::cos(3 * m) + k7 * std::cos(5 * m); }

// A kilometre on the ground is 1 / scale metres on the map (scale in thousands).
double map_cm(double km, double scale) { return km * inches_per_metre / scale * cm_per_inch; }

double mean_lat(double lat1, double lat2) { return ((lat1 + lat2) / 2) / radians; }

paper_area paper_between(double lat1, double lng1, double lat2, double lng2, double scale) {
    double d6 = std::fabs(lat2 - lat1);
    double d7 = std::fabs(lng2 - lng1);
    double m = mean_lat(lat1, lat2);
    return {map_cm(KPDlat(m) * d6, scale), map_cm(KPDlon(m) * d7, scale)};
}
