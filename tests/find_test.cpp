// FIND and map size: a measured point's position and the map's size on paper.
#include "geometry/find.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>

#include "geometry/map_params.h"
#include "geometry/map_size.h"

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
