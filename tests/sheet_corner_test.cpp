// The SE corner of the sheet or tick quadrant that holds a point: the grid of
// each map type, a point on an edge or a corner, the pole, and map 4.
#include "core/sheet_corner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/angle.h"
#include "core/map_params.h"
#include "core/map_size.h"
#include "core/plot.h"

namespace {

// An angle of whole seconds of arc, read as the user types it: DDMMSS.
double typed(long sec) {
    long dd = sec / 3600, mm = sec / 60 % 60, ss = sec % 60;
    return angle::decdeg(static_cast<double>(dd * 10000 + mm * 100 + ss));
}

// The grid of each map type and corner kind, in seconds of arc.
struct grid_case {
    int map_no, kind;
    long lat_step, lng_step;
};

const grid_case grids[] = {
    {1, map, 450, 450},         {2, map, 450, 450},         {3, map, 900, 900},
    {5, map, 1800, 3600},       {6, map, 3600, 7200},       {7, map, 450, 450},
    {1, nearst_tick, 150, 150}, {2, nearst_tick, 150, 150}, {3, nearst_tick, 300, 300},
    {5, nearst_tick, 450, 450}, {6, nearst_tick, 900, 900}, {7, nearst_tick, 150, 150},
};

// Points about a grid corner (lat, lng), in steps of the grid, and the corner
// of the sheet that holds each: an edge belongs to the sheet north or west.
struct point_case {
    const char* where;
    long lat_steps, lat_sec, lng_steps, lng_sec;  // the point: steps, then seconds
    long corner_lat_steps, corner_lng_steps;
};

const point_case points[] = {
    {"the SE corner itself", 0, 0, 0, 0, 0, 0},
    {"on the north edge", 1, 0, 0, 1, 1, 0},
    {"on the west edge", 0, 1, 1, 0, 0, 1},
    {"on the NW corner", 1, 0, 1, 0, 1, 1},
    {"a second inside the NW corner", 1, -1, 1, -1, 0, 0},
    {"a second south of the corner", 0, -1, 0, 1, -1, 0},
    {"a second east of the corner", 0, 1, 0, -1, 0, -1},
    {"on the south edge", 0, 0, 0, 1, 0, 0},
    {"on the east edge", 0, 1, 0, 0, 0, 0},
};

// Corners on the grid, from 24 to 49 degrees north and 67 to 125 west.
const double corner_lats[] = {24.3, 34.13, 40.0, 48.99};
const double corner_lngs[] = {67.4, 118.26, 120.0, 124.9};

long on_grid(double degrees, long step) {
    return static_cast<long>(std::floor(degrees * 3600 / static_cast<double>(step))) * step;
}

std::string describe(const grid_case& g, const point_case& p, long lat, long lng) {
    return std::string("map ") + std::to_string(g.map_no) + (g.kind == map ? "" : " tick") +
           ", corner " + std::to_string(lat) + "\" " + std::to_string(lng) + "\": " + p.where;
}

TEST(SheetCorner, EveryGridMapAtItsEdgesAndCorners) {
    for (const grid_case& g : grids)
        for (double la : corner_lats)
            for (double ln : corner_lngs) {
                const long lat = on_grid(la, g.lat_step), lng = on_grid(ln, g.lng_step);
                for (const point_case& p : points) {
                    const std::string what = describe(g, p, lat, lng);
                    double point_lat = typed(lat + p.lat_steps * g.lat_step + p.lat_sec);
                    double point_lng = typed(lng + p.lng_steps * g.lng_step + p.lng_sec);
                    sheet_corner_result c = sheet_corner(g.map_no, g.kind, point_lat, point_lng);
                    ASSERT_TRUE(c.found) << what;
                    EXPECT_NEAR(c.lat * 3600,
                                static_cast<double>(lat + p.corner_lat_steps * g.lat_step), 1e-6)
                        << what;
                    EXPECT_NEAR(c.lng * 3600,
                                static_cast<double>(lng + p.corner_lng_steps * g.lng_step), 1e-6)
                        << what;
                    // PLOT from the corner found measures the point on the map.
                    plot_measures m =
                        plot_measure(g.map_no, g.kind, point_lat, point_lng, c.lat, c.lng);
                    EXPECT_TRUE(m.on_map) << what;
                }
            }
}

// The grids as the map series lay them out, in degrees.
struct worked_case {
    int map_no, kind;
    double lat, lng, se_lat, se_lng;
};

const worked_case worked[] = {
    {1, map, 34.2, 118.3, 34.125, 118.25},  // 7.5': 34 07 30, 118 15 00
    {3, map, 34.2, 118.3, 34.0, 118.25},    // 15'
    {5, map, 34.7, 118.6, 34.5, 118.0},     // whole half-degrees, whole degrees
    {5, map, 34.2, 118.999, 34.0, 118.0},
    {6, map, 34.7, 118.6, 34.0, 118.0},  // whole degrees, even degrees
    {6, map, 34.7, 119.6, 34.0, 118.0},
    {6, map, 34.7, 120.0, 34.0, 120.0},
    {6, nearst_tick, 34.7, 119.6, 34.5, 119.5},                 // 15' ticks
    {5, nearst_tick, 34.2, 118.2, 34.125, 118.125},             // 7.5' ticks
    {3, nearst_tick, 34.2, 118.3, 34.166666666666667, 118.25},  // 5' ticks
    // South and east of 0, still the sheet whose SE corner is on or below
    // and east of the point.
    {1, map, -34.2, -118.3, -34.25, -118.375},
    {6, map, -0.5, -1.0, -1.0, -2.0},
};

TEST(SheetCorner, TheGridOfEachMapSeries) {
    for (const worked_case& w : worked) {
        sheet_corner_result c = sheet_corner(w.map_no, w.kind, w.lat, w.lng);
        ASSERT_TRUE(c.found);
        EXPECT_NEAR(c.lat, w.se_lat, 1e-12) << "map " << w.map_no << " at " << w.lat;
        EXPECT_NEAR(c.lng, w.se_lng, 1e-12) << "map " << w.map_no << " at " << w.lng;
    }
}

TEST(SheetCorner, AGridLineIsMetWithinAMillionthOfASecond) {
    const double line = 34.125, just = 0.5e-6 / 3600, beyond = 2e-6 / 3600;
    EXPECT_NEAR(sheet_corner(1, map, line - just, 118.3).lat, line, 1e-12);
    EXPECT_NEAR(sheet_corner(1, map, line - beyond, 118.3).lat, 34.0, 1e-12);
    EXPECT_NEAR(sheet_corner(1, map, 34.2, 118.25 - just).lng, 118.25, 1e-12);
    EXPECT_NEAR(sheet_corner(1, map, 34.2, 118.25 - beyond).lng, 118.125, 1e-12);
}

TEST(SheetCorner, AtTheNorthPoleTheSheetBelowIt) {
    EXPECT_NEAR(sheet_corner(6, map, 90, 118.6).lat, 89.0, 1e-12);
    EXPECT_NEAR(sheet_corner(1, nearst_tick, 90, 118.6).lat, 90 - 2.5 / 60, 1e-12);
    EXPECT_NEAR(sheet_corner(6, map, 89.5, 118.6).lat, 89.0, 1e-12);
    EXPECT_NEAR(sheet_corner(6, map, -90, 118.6).lat, -90.0, 1e-12);
}

TEST(SheetCorner, Map4AndNumbersThatNameNoMapHaveNoGrid) {
    for (int kind : {map, nearst_tick}) {
        EXPECT_FALSE(sheet_corner(4, kind, 34.2, 118.3).found);
        EXPECT_FALSE(sheet_corner(0, kind, 34.2, 118.3).found);
        EXPECT_FALSE(sheet_corner(8, kind, 34.2, 118.3).found);
    }
    for (int n = 1; n <= map_types; ++n) EXPECT_EQ(sheets_on_grid(n), n != 4) << n;
}

}  // namespace
