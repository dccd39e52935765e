/*
 * Checks each map's extent, tick and scale, then the length of a degree at a given latitude, and
 * finally both together as distances on paper. Extents come back in degrees although the tables
 * here give minutes of arc. KPDlat and KPDlon take a latitude in radians and give kilometres,
 * which map_cm turns into centimetres at a scale counted in thousands.
 */
#include "core/map_params.h"

#include <gtest/gtest.h>

namespace {

struct extent_case {
    int map_no;
    double lng_minutes, lat_minutes, tick_minutes, scale;
};

// The worksheet's map list; map 7 is 7.5' by 7.5' at 1:20,000.
const extent_case map_list[] = {
    {1, 7.5, 7.5, 2.5, 24},  {2, 7.5, 7.5, 2.5, 25}, {3, 15, 15, 5, 62.5},
    {4, 52.5, 30, 7.5, 150}, {5, 60, 30, 7.5, 100},  {6, 120, 60, 15, 250},
    {7, 7.5, 7.5, 2.5, 20},  {0, 0, 0, 2.5, 24},     {8, 0, 0, 2.5, 24},
};

// Numbers 0 and 8 lie outside the list of maps: they get a zero extent, yet still a 2.5' tick and
// scale 24.
TEST(MapParams, EachMapInDegrees) {
    for (const extent_case& c : map_list) {
        map_parameters p = map_params(c.map_no);
        EXPECT_DOUBLE_EQ(p.lng_ref, c.lng_minutes / 60) << c.map_no;
        EXPECT_DOUBLE_EQ(p.lat_ref, c.lat_minutes / 60) << c.map_no;
        EXPECT_DOUBLE_EQ(p.tick, c.tick_minutes / 60) << c.map_no;
        EXPECT_EQ(p.scale, c.scale) << c.map_no;
    }
}

TEST(MapParams, TickCornerShrinksTheExtentToOneTickEachWay) {
    map_parameters tick = ref_extent(map_params(4), nearst_tick);
    EXPECT_DOUBLE_EQ(tick.lng_ref, 0.125);
    EXPECT_DOUBLE_EQ(tick.lat_ref, 0.125);
    map_parameters whole = ref_extent(map_params(6), map);
    EXPECT_DOUBLE_EQ(whole.lng_ref, 2);
    EXPECT_DOUBLE_EQ(whole.lat_ref, 1);
}

struct degree_length_case {
    double latitude;
    double km_lat, km_lon;
};

const degree_length_case degree_lengths[] = {
    {0, 110.567238, 111.320700}, {34, 110.919183, 92.386869}, {45, 111.130890, 78.849166},
    {60, 111.414513, 55.802175}, {90, 111.699342, 0},
};

TEST(DegreeLength, KilometresPerDegreeAtMeanLatitudes) {
    EXPECT_DOUBLE_EQ(radians, 57.29577951308232);
    for (const degree_length_case& c : degree_lengths) {
        // The constant holds degrees per radian, so dividing by it gives radians and multiplying
        // gives degrees.
        double m = c.latitude / radians;
        EXPECT_NEAR(KPDlat(m), c.km_lat, 5e-7) << c.latitude;
        EXPECT_NEAR(KPDlon(m), c.km_lon, 5e-7) << c.latitude;
    }
    // 90 / radians is not exactly a quarter turn, so a tiny positive length is expected, not zero.
    EXPECT_LT(std::fabs(KPDlon(90 / radians)), 1e-14);
    EXPECT_GT(KPDlon(90 / radians), 0);
}

struct minute_case {
    int map_no;
    double lat_cm, lon_cm;
};

const minute_case one_minute_at_34[] = {
    {1, 7.7027, 6.4157}, {2, 7.3946, 6.1591}, {3, 2.9578, 2.4636}, {4, 1.2324, 1.0265},
    {5, 1.8486, 1.5398}, {6, 0.7395, 0.6159}, {7, 9.2432, 7.6989},
};

TEST(DegreeLength, OneMinuteOnEachMapAt34Degrees) {
    double m = 34 / radians;
    for (const minute_case& c : one_minute_at_34) {
        double scale = map_params(c.map_no).scale;
        // On map 1, 110.919183 / 60 is about 1.84865 km, or 184,865 cm, and over 24,000 that is
        // 7.7027 cm.
        EXPECT_NEAR(map_cm(KPDlat(m) / 60, scale), c.lat_cm, 5e-5) << c.map_no;
        EXPECT_NEAR(map_cm(KPDlon(m) / 60, scale), c.lon_cm, 5e-5) << c.map_no;
    }
}

// Map 1, SE corner 34 07 30 N 118 15 00 W, location 34 10 00 N 118 19 30 W.
TEST(DegreeLength, ModelGivesTheWorkedPlotDistances) {
    double m = mean_lat(34.1666667, 34.125);
    EXPECT_NEAR(m * radians, 34.1458333, 1e-7);
    EXPECT_NEAR(KPDlat(m), 110.921849, 5e-7);
    EXPECT_NEAR(KPDlon(m), 92.228698, 5e-7);
    // The location is 2'30" north and 4'30" (0.075 degrees) west of the corner. The tolerance also
    // pins the unit factor in map_cm: exactly 100,000 cm per km would give 19.257265 here and
    // fail.
    EXPECT_NEAR(map_cm(KPDlat(m) * (2.5 / 60), 24), 19.257227, 5e-6);
    EXPECT_NEAR(map_cm(KPDlon(m) * 0.075, 24), 28.821411, 5e-6);
}

}  // namespace
