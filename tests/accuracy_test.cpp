// The degree-length model against exact geodesics: how far each map's
// height and width on paper stray from what the ellipsoid gives.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/map_params.h"
#include "core/map_size.h"

namespace {

using GeographicLib::Geodesic;

// A tenth of the half millimetre to which a ruler is read.
constexpr double allowed_mm = 0.05;

constexpr double south_edges[] = {20, 25, 30, 35, 40, 45, 50, 55, 60};
constexpr double west_edge = 118;  // any longitude: the ellipsoid is symmetric about its axis

const Geodesic& clarke_1866() {
    static const double a = 6378206.4, b = 6356583.8;
    static const Geodesic g(a, (a - b) / a);
    return g;
}

// Exact ground distance on paper: metres at 1:(scale x 1000), in millimetres.
double paper_mm(double metres, double scale) { return metres / scale; }

struct map_error {
    double height_mm = 0;  // north-south
    double width_mm = 0;   // east-west
};

// The model's height against the meridian from the south to the north edge,
// its width against the geodesic across the map at the mean latitude, where
// the model takes it. Longitudes count west in the program, east here.
map_error error_at(const Geodesic& g, int map_no, double south) {
    map_parameters p = map_params(map_no);
    paper_area model = area_on_paper(p, south, west_edge);
    double north_south, east_west;
    g.Inverse(south, -west_edge, south + p.lat_ref, -west_edge, north_south);
    double mean = south + p.lat_ref / 2;
    g.Inverse(mean, -west_edge, mean, -(west_edge + p.lng_ref), east_west);
    return {std::fabs(model.height * 10 - paper_mm(north_south, p.scale)),
            std::fabs(model.width * 10 - paper_mm(east_west, p.scale))};
}

// The largest error over the latitudes, map by map, printed as a table.
void expect_within_limit(const Geodesic& g, const char* ellipsoid) {
    std::printf("%s, largest difference on paper (mm), south edges 20 to 60 degrees:\n", ellipsoid);
    for (int n = 1; n <= map_types; ++n) {
        map_error worst;
        for (double south : south_edges) {
            map_error e = error_at(g, n, south);
            EXPECT_LE(e.height_mm, allowed_mm) << ellipsoid << " map " << n << " at " << south;
            EXPECT_LE(e.width_mm, allowed_mm) << ellipsoid << " map " << n << " at " << south;
            worst.height_mm = std::max(worst.height_mm, e.height_mm);
            worst.width_mm = std::max(worst.width_mm, e.width_mm);
        }
        std::printf("  map %d: height %.4f, width %.4f\n", n, worst.height_mm, worst.width_mm);
    }
}

TEST(Accuracy, EveryMapWithinFiveHundredthsOfAMillimetreOfClarke1866) {
    expect_within_limit(clarke_1866(), "Clarke 1866");
}

TEST(Accuracy, EveryMapWithinFiveHundredthsOfAMillimetreOfWgs84) {
    expect_within_limit(Geodesic::WGS84(), "WGS84");
}

// The ellipsoid's axes, checked against its published inverse flattening.
TEST(Accuracy, TheReferenceIsTheClarke1866Ellipsoid) {
    EXPECT_NEAR(1 / clarke_1866().Flattening(), 294.9786982, 1e-6);
    EXPECT_EQ(clarke_1866().EquatorialRadius(), 6378206.4);
}

}  // namespace
