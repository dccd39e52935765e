// FIND and map size: a measured point's position and the map's size on paper.
#include "core/find.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/map_params.h"
#include "core/map_size.h"
#include "core/plot.h"

namespace {

using angle::decdeg;

struct find_case {
    const char* what;
    int map_no, corner;
    double se_lat, se_lng;  // as typed, DDMMSS
    double up, over;
    const char* lat;
    const char* lng;
};

const find_case finds[] = {
    {"worked example", 1, map, 340730, 1181500, 19.26, 28.82, " 34 10 00", "118 19 30"},
    {"nothing measured: the corner", 1, map, 340730, 1181500, 0, 0, " 34 07 30", "118 15 00"},
    {"full size: the far corner", 1, map, 340730, 1181500, 57.77, 48.01, " 34 15 00", "118 22 30"},
    {"past the north edge, silently", 1, map, 340730, 1181500, 70, 10, " 34 16 35", "118 16 34"},
    {"tick corner", 1, nearst_tick, 340730, 1181730, 11.55, 9.61, " 34 09 00", "118 19 00"},
    {"two degrees from the pole", 1, map, 880000, 1181500, 0, 0, " 88 00 00", "118 15 00"},
};

TEST(FindPoint, WorkedExamplesAndEdges) {
    for (const find_case& c : finds) {
        find_result r =
            find_point(c.map_no, c.corner, c.up, c.over, decdeg(c.se_lat), decdeg(c.se_lng));
        ASSERT_TRUE(r.found) << c.what;
        EXPECT_STREQ(r.lat_text, c.lat) << c.what;
        EXPECT_STREQ(r.lng_text, c.lng) << c.what;
    }
}

TEST(FindPoint, WorkedExampleInDecimalDegrees) {
    find_result r = find_point(1, map, 19.26, 28.82, 34.125, 118.25);
    EXPECT_NEAR(r.lat, 34.1666724, 5e-8);
    EXPECT_NEAR(r.lng, 118.3250332, 5e-8);
}

const double huge = decdeg(DBL_MAX);  // what 1e999 becomes as an angle
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

struct no_point_case {
    const char* what;
    double se_lat, se_lng, up, over;
};

const no_point_case no_points[] = {
    {"area centred on the pole", 89.9375, 118.25, 10, 10},
    {"area past the pole", 95, 118.25, 10, 10},
    {"corner too large for the extent to add to", huge, 118.25, 10, 10},
    {"longitude too large for the extent to add to", 34.125, huge, 10, 10},
    {"corner latitude NaN", nan, 118.25, 10, 10},
    {"corner longitude infinite", 34.125, inf, 10, 10},
    {"UP NaN", 34.125, 118.25, nan, 10},
    {"OVER infinite", 34.125, 118.25, 10, inf},
    {"OVER so large the longitude overflows", 89.9, 118.25, 10, DBL_MAX},
};

TEST(FindPoint, NoPointWhereTheAreaHasNoSizeOrTheFiguresAreNoNumbers) {
    for (const no_point_case& c : no_points) {
        find_result r = find_point(1, map, c.up, c.over, c.se_lat, c.se_lng);
        EXPECT_FALSE(r.found) << c.what;
        EXPECT_STREQ(r.lat_text, no_point_text) << c.what;
        EXPECT_STREQ(r.lng_text, no_point_text) << c.what;
    }
    EXPECT_EQ(std::strlen(no_point_text), 9u);
}

TEST(FindPoint, ThePoleLeavesOnlyARoundingRemainderOfWidth) {
    paper_area a = area_on_paper(map_params(1), 89.9375, 118.25);
    EXPECT_GT(a.width, 0);
    EXPECT_LT(a.width, 1e-12);
    EXPECT_FALSE(measurable(a));
}

struct size_case {
    int map_no;
    double se_lat, se_lng;  // as typed, DDMMSS
    const char* text;
};

const size_case sizes[] = {
    {1, 340000, 1180000, "48.08  57.77"}, {2, 340000, 1180000, "46.16  55.46"},
    {3, 340000, 1180000, "36.90  44.37"}, {4, 340000, 1180000, "53.73  36.97"},
    {5, 340000, 1180000, "92.12  55.46"}, {6, 340000, 1180000, "73.47  44.37"},
    {1, 340730, 1181500, "48.01  57.77"}, {5, 200000, 1180000, "104.48  55.35"},
};

TEST(MapDimensions, EachMapAtTheCorner) {
    for (const size_case& c : sizes) {
        map_size_result r = map_dimensions(c.map_no, decdeg(c.se_lat), decdeg(c.se_lng));
        EXPECT_TRUE(r.shown) << c.map_no << " " << c.se_lat;
        EXPECT_STREQ(r.text, c.text) << c.map_no << " " << c.se_lat;
    }
}

TEST(MapDimensions, WorkedExampleAndTheTickQuadrant) {
    map_size_result r = map_dimensions(1, 34.125, 118.25);
    EXPECT_NEAR(r.width, 48.012090, 5e-7);
    EXPECT_NEAR(r.height, 57.772078, 5e-7);
    paper_area tick = area_on_paper(ref_extent(map_params(1), nearst_tick), 34.125, 118.2916667);
    EXPECT_NEAR(tick.height, 19.26, 0.005);
    EXPECT_NEAR(tick.width, 16.01, 0.005);
}

TEST(MapDimensions, BlanksWithoutACornerNorthAndWestOrWithoutASize) {
    const double corners[][2] = {{0, 118.25},    {34.125, 0},    {-34.125, 118.25},
                                 {34.125, -118}, {nan, 118.25},  {34.125, inf},
                                 {huge, 118.25}, {34.125, huge}, {95, 118.25}};
    for (const auto& c : corners) {
        map_size_result r = map_dimensions(1, c[0], c[1]);
        EXPECT_FALSE(r.shown) << c[0] << " " << c[1];
        EXPECT_STREQ(r.text, "            ") << c[0] << " " << c[1];
    }
}

}  // namespace

namespace {

// An arithmetic of the reference area written apart from the program's: the
// map types, the kilometres in a degree at a mean latitude, and the scale.
struct map_row {
    double lng_min, lat_min, tick_min, scale;
};
constexpr map_row map_rows[] = {{7.5, 7.5, 2.5, 24},  {7.5, 7.5, 2.5, 25}, {15, 15, 5, 62.5},
                                {52.5, 30, 7.5, 150}, {60, 30, 7.5, 100},  {120, 60, 15, 250},
                                {7.5, 7.5, 2.5, 20}};

const double pi = std::acos(-1.0);
// Metres on the map for each kilometre on the ground, at 39.37 inches to
// the metre and 2.54 centimetres to the inch.
double cm_on_paper(double km, double scale) { return km / scale * 39.37 * 2.54; }
double km_per_lat_degree(double mean_deg) {
    double m = mean_deg * pi / 180;
    return 111.13209 - 0.56605 * std::cos(2 * m) + 0.0012 * std::cos(4 * m) -
           0.000002 * std::cos(6 * m);
}
double km_per_lng_degree(double mean_deg) {
    double m = mean_deg * pi / 180;
    return 111.41513 * std::cos(m) - 0.09455 * std::cos(3 * m) + 0.00012 * std::cos(5 * m);
}

// FIND on every map and both corner kinds: the point lies in the proportion
// of the reference area's height and width that UP and OVER are, the
// latitude in the area's height of latitude, the longitude in its width.
TEST(FindPoint, EveryMapAndCornerKindAgainstAnArithmeticOfItsOwn) {
    const double corners[][2] = {{24.5, 81.25}, {34.125, 118.25}, {47.75, 122.5}};
    const double measured[][2] = {{0, 0}, {10, 20}, {19.26, 28.82}, {35.5, 3.25}};  // UP, OVER
    for (int map_no = 1; map_no <= 7; ++map_no) {
        const map_row& m = map_rows[map_no - 1];
        for (int corner : {map, nearst_tick}) {
            double lat_ext = (corner == map ? m.lat_min : m.tick_min) / 60;
            double lng_ext = (corner == map ? m.lng_min : m.tick_min) / 60;
            for (const auto& c : corners) {
                double mean = c[0] + lat_ext / 2;
                double height = cm_on_paper(km_per_lat_degree(mean) * lat_ext, m.scale);
                double width = cm_on_paper(km_per_lng_degree(mean) * lng_ext, m.scale);
                for (const auto& d : measured) {
                    find_result r = find_point(map_no, corner, d[0], d[1], c[0], c[1]);
                    ASSERT_TRUE(r.found);
                    EXPECT_NEAR(r.lat, c[0] + lat_ext * d[0] / height, 1e-9)
                        << "map " << map_no << " corner kind " << corner << " UP " << d[0];
                    EXPECT_NEAR(r.lng, c[1] + lng_ext * d[1] / width, 1e-9)
                        << "map " << map_no << " corner kind " << corner << " OVER " << d[1];
                }
            }
        }
    }
}

// OVER is taken as far as PLOT measures from the corner: 99.9 cm, or on a
// map wider than that the width along its edge nearest the equator, to the
// hundredth that PLOT shows.
TEST(OverLimit, AsFarAsPlotMeasuresFromTheCorner) {
    struct {
        const char* what;
        int map_no, corner;
        double se_lat, se_lng;
        double limit;
    } cases[] = {
        {"map 1", 1, map, 34.125, 118.25, 99.9},
        {"map 5 at 34 N, narrower than 99.9", 5, map, 34, 118, 99.9},
        {"map 5 at 25 N: its south edge", 5, map, 25, 80, 100.95},
        {"map 5 at 20 N", 5, map, 20, 118, 104.65},
        {"map 5 at 25 N, a tick quadrant", 5, nearst_tick, 25, 80, 99.9},
        {"map 5 south of the equator: its north edge", 5, map, -10, 60, 109.72},
        {"map 5 across the equator", 5, map, -0.25, 60, 111.32},
        {"on the pole: no size, no wider limit", 5, map, 89.75, 118, 99.9},
        {"no number", 5, map, std::nan(""), 118, 99.9},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(over_limit_cm(c.map_no, c.corner, c.se_lat, c.se_lng), c.limit) << c.what;
}

// Every OVER that PLOT shows on the west edge, at any latitude of the map,
// is one that FIND takes.
TEST(OverLimit, TakesEveryOverThatPlotShows) {
    for (double se_lat : {-20.0, -0.3, 0.0, 10.0, 20.0, 25.0, 26.1, 26.2}) {
        double limit = over_limit_cm(5, map, se_lat, 80);
        for (double north = 0; north <= 0.5; north += 0.05) {
            plot_result r = plot_distances(5, map, se_lat + north, 81, se_lat, 80);
            ASSERT_TRUE(r.on_map) << se_lat << " " << north;
            EXPECT_LE(angle::atof(r.over_text), limit) << se_lat << " " << north;
        }
    }
}

}  // namespace
