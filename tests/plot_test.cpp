// PLOT: the distances for a location; and what the worksheet shows of the
// results of PLOT, FIND and map size.
#include "core/plot.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "console/scripted.h"
#include "core/angle.h"
#include "core/find.h"
#include "core/map_params.h"
#include "core/map_size.h"
#include "program_run.h"
#include "screen_text.h"
#include "worksheet/find_loc.h"
#include "worksheet/map_size.h"
#include "worksheet/plot_loc.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

namespace {

using angle::decdeg;

struct plot_case {
    const char* what;
    int map_no, corner;
    double se_lat, se_lng, loc_lat, loc_lng;  // as typed, DDMMSS
    const char* up;                           // nullptr: not on the map
    const char* over;
};

const plot_case plots[] = {
    {"worked example", 1, map, 340730, 1181500, 341000, 1181930, "19.26", "28.82"},
    {"far corner of the map", 1, map, 340730, 1181500, 341500, 1182230, "57.77", "48.01"},
    {"the corner itself", 1, map, 340730, 1181500, 340730, 1181500, " 0.00", " 0.00"},
    {"tick corner", 1, nearst_tick, 340730, 1181730, 340900, 1181900, "11.55", " 9.61"},
    {"tick point from the map corner", 1, map, 340730, 1181500, 341100, 1181800, "26.96", "19.21"},
    {"map 5 at 20 degrees", 5, map, 200000, 1180000, 200000, 1190000, " 0.00", "104.65"},
    {"8' 30\" north", 1, map, 340730, 1181500, 341600, 1181930, nullptr, nullptr},
    {"one second west", 1, map, 340730, 1181500, 341000, 1182231, nullptr, nullptr},
    {"south-east within the extent", 1, map, 340730, 1181500, 340500, 1181300, nullptr, nullptr},
    {"south only", 1, map, 340730, 1181500, 340500, 1181930, nullptr, nullptr},
    {"east only", 1, map, 340730, 1181500, 341000, 1181300, nullptr, nullptr},
    {"3' 30\" north of the tick corner", 1, nearst_tick, 340730, 1181730, 341100, 1181800, nullptr,
     nullptr},
    {"SE corner never entered", 1, map, 0, 0, 341000, 1181930, nullptr, nullptr},
};

TEST(PlotDistances, WorkedExamplesAndEdges) {
    for (const plot_case& c : plots) {
        plot_result r = plot_distances(c.map_no, c.corner, decdeg(c.loc_lat), decdeg(c.loc_lng),
                                       decdeg(c.se_lat), decdeg(c.se_lng));
        ASSERT_EQ(r.on_map, c.up != nullptr) << c.what;
        if (!r.on_map) continue;
        EXPECT_STREQ(r.up_text, c.up) << c.what;
        EXPECT_STREQ(r.over_text, c.over) << c.what;
    }
}

TEST(PlotDistances, WorkedExampleToTheMicrometre) {
    plot_result r =
        plot_distances(1, map, decdeg(341000), decdeg(1181930), decdeg(340730), decdeg(1181500));
    EXPECT_NEAR(r.up, 19.257227, 5e-7);
    EXPECT_NEAR(r.over, 28.821411, 5e-7);
}

// 1e999 reads as the largest double, which the angle conversion then takes
// down to about 1.8e304: too large for the extent to add to.
const double huge = decdeg(DBL_MAX);
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

struct unplottable_case {
    const char* what;
    double se_lat, se_lng, loc_lat, loc_lng;
};

const unplottable_case unplottable[] = {
    {"location latitude NaN", 34.125, 118.25, nan, 118.3},
    {"location longitude infinite", 34.125, 118.25, 34.2, inf},
    {"corner latitude NaN", nan, 118.25, 34.2, 118.3},
    {"corner longitude minus infinity", 34.125, -inf, 34.2, 118.3},
    {"1e999 everywhere", huge, huge, huge, huge},
    {"largest double everywhere", DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX},
    {"corner on the pole's mean latitude", 89.9375, 118.25, 89.9375, 118.25},
    {"corner past the pole", 95, 118.25, 95.05, 118.3},
};

TEST(PlotDistances, NothingIsOnAMapThatHasNoSizeOrIsNoNumber) {
    for (const unplottable_case& c : unplottable)
        EXPECT_FALSE(plot_distances(1, map, c.loc_lat, c.loc_lng, c.se_lat, c.se_lng).on_map)
            << c.what;
}

// The worksheet as start-up leaves it, with the values of a fresh run.
class ResultsOnTheWorksheet : public ::testing::Test {
protected:
    void SetUp() override { test::run_program(keys); }
    // The highlight moved and the template drawn, as a map change does, without
    // the placeholders that the command puts over figures first.
    static void redraw_on_map(int n) {
        undo_map(map_no);
        map_no = n;
        do_map(n);
        full_redraw();
    }
    static std::string up_field() { return test::text(13, 53, 57); }
    static std::string over_field() { return test::text(17, 63, 67); }
    static std::string location_box() { return test::text(4, 47, 65) + test::text(5, 47, 65); }
    con::scripted keys;
};

TEST_F(ResultsOnTheWorksheet, DistancesGoIntoTheReverseFields) {
    plot_loc(decdeg(341000), decdeg(1181930), 34.125, 118.25);
    EXPECT_EQ(test::text(13, 48, 60), "UP < 19.26 cm");
    EXPECT_EQ(test::text(17, 56, 70), "OVER < 28.82 cm");
    EXPECT_EQ(test::attrs(13, 48, 60), "RRNNNRRRRRRRR");
    EXPECT_EQ(test::attrs(17, 56, 70), "RRRRNNNRRRRRRRR");
    EXPECT_EQ(keys.bells(), 1);  // start-up's
    EXPECT_EQ(keys.clock_ms(), 0);
}

TEST_F(ResultsOnTheWorksheet, SixCharactersTakeTheCellBeforeTheUnit) {
    map_no = 5;
    plot_loc(20, 119, 20, 118);
    EXPECT_EQ(test::text(17, 63, 70), "104.65cm");
    EXPECT_EQ(test::attrs(17, 63, 70), std::string(8, 'R'));
}

std::string shown_text(const unsigned char* image, int row, int from, int to) {
    std::string s;
    for (int col = from; col <= to; ++col)
        s += static_cast<char>(image[con::cell_offset(col, row)]);
    return s;
}

std::string shown_attrs(const unsigned char* image, int row, int from, int to) {
    std::string s;
    for (int col = from; col <= to; ++col)
        s += image[con::cell_offset(col, row) + 1] == 0x70 ? 'R' : '-';
    return s;
}

TEST_F(ResultsOnTheWorksheet, OffTheMapHoldsTheMessageThreeSecondsThenErasesIt) {
    plot_loc(decdeg(341000), decdeg(1181930), 34.125, 118.25);
    plot_loc(decdeg(341600), decdeg(1181930), 34.125, 118.25);
    EXPECT_EQ(keys.bells(), 2);
    EXPECT_EQ(keys.clock_ms(), 3000);
    const unsigned char* held = keys.shown_at_last_delay();
    EXPECT_EQ(shown_text(held, 23, 5, 36), "***** LOCATION NOT ON MAP! *****");
    EXPECT_EQ(shown_attrs(held, 23, 4, 37), "-" + std::string(32, 'R') + "-");
    EXPECT_EQ(shown_text(held, 13, 53, 57), "##.##");
    EXPECT_EQ(shown_text(held, 17, 63, 67), "##.##");

    EXPECT_EQ(test::text(23, 1, 48), std::string(48, ' '));
    EXPECT_EQ(test::attrs(23, 1, 48), std::string(48, 'N'));
    EXPECT_EQ(up_field(), "##.##");
    EXPECT_EQ(over_field(), "##.##");
    EXPECT_EQ(con::current_attr(), 0x07);
}

TEST_F(ResultsOnTheWorksheet, AfterTheMessageAFullRedrawShowsAReverseBar) {
    plot_loc(0, 0, 34.125, 118.25);
    redraw_on_map(2);
    EXPECT_EQ(test::text(23, 1, 48), std::string(48, ' '));
    EXPECT_EQ(test::attrs(23, 1, 48), "NNNN" + std::string(32, 'R') + std::string(12, 'N'));
}

TEST_F(ResultsOnTheWorksheet, TemplateRefreshTakesTheBarBack) {
    plot_loc(0, 0, 34.125, 118.25);
    template_refresh();
    redraw_on_map(2);
    EXPECT_EQ(test::attrs(23, 1, 48), std::string(48, 'N'));
}

TEST_F(ResultsOnTheWorksheet, AFullRedrawBringsBackTheDistancesTheLastRefreshSaw) {
    plot_loc(decdeg(341100), decdeg(1181800), 34.125, 118.25);
    template_refresh();  // as a later location prompt does
    plot_loc(decdeg(341000), decdeg(1181930), 34.125, 118.25);
    EXPECT_EQ(up_field(), "19.26");
    redraw_on_map(3);
    EXPECT_EQ(up_field(), "26.96");
    EXPECT_EQ(over_field(), "19.21");
}

TEST_F(ResultsOnTheWorksheet, PointGoesIntoTheReverseLocationFields) {
    find_loc(19.26, 28.82, 34.125, 118.25);
    EXPECT_EQ(location_box(), "| lat N  34 10 00 || lng W 118 19 30 |");
    EXPECT_EQ(test::attrs(4, 55, 63) + test::attrs(5, 55, 63), std::string(18, 'R'));
    EXPECT_EQ(keys.bells(), 1);  // start-up's
}

TEST_F(ResultsOnTheWorksheet, NoPointFillsBothFields) {
    find_loc(10, 10, 95, 118.25);
    EXPECT_EQ(location_box(), "| lat N  NO POINT || lng W  NO POINT |");
}

TEST_F(ResultsOnTheWorksheet, AFullRedrawBringsBackThePointTheLastRefreshSaw) {
    find_loc(11.55, 9.61, 34.125, 118.25);
    template_refresh();  // as a later prompt does
    find_loc(19.26, 28.82, 34.125, 118.25);
    redraw_on_map(2);
    EXPECT_EQ(location_box(), "| lat N  34 09 00 || lng W 118 16 30 |");
}

TEST_F(ResultsOnTheWorksheet, MapSizeGoesUnderTheHeadingInTheNormalAttribute) {
    map_size(34.125, 118.25);
    EXPECT_EQ(test::text(4, 1, 36) + test::text(5, 1, 36),
              "|      lng x lat     in/mi         |"
              "| #  48.01  57.77    scale    tick |");
    EXPECT_EQ(test::attrs(5, 1, 36), std::string(36, 'N'));
    redraw_on_map(2);
    EXPECT_EQ(test::text(5, 1, 36), "| #       size       scale    tick |");
}

TEST_F(ResultsOnTheWorksheet, MapSizeIgnoresTheCornerKind) {
    se_corner = nearst_tick;
    map_size(34.125, 118.25);
    EXPECT_EQ(test::text(5, 6, 17), "48.01  57.77");
}

TEST_F(ResultsOnTheWorksheet, MapSizeOfThirteenCharactersRunsToColumn18) {
    map_no = 5;
    map_size(20, 118);
    EXPECT_EQ(test::text(5, 1, 36), "| #  104.48  55.35   scale    tick |");
}

TEST_F(ResultsOnTheWorksheet, MapSizeWithoutACornerBlanksTheField) {
    map_size(0, 118.25);
    EXPECT_EQ(test::text(5, 1, 36), "| #                  scale    tick |");
}

// Whole commands typed on the worksheet after an SE corner at 34 07 30 N,
// 118 15 00 W on map 1, the map's own corner; then, if asked, a map change.
class TypedCommands : public ::testing::Test {
protected:
    void run(const std::string& commands, bool then_map_change = false) {
        keys = con::scripted();
        keys.press("SM340730\r1181500\r" + commands);
        if (then_map_change) keys.press({con::ext_key(scan_down)});
        test::run_program(keys);
    }
    static std::string location_fields() { return test::text(4, 55, 63) + test::text(5, 55, 63); }
    static std::string distance_fields() { return test::text(13, 53, 57) + test::text(17, 63, 67); }
    static constexpr int scan_down = 80;
    con::scripted keys;
};

TEST_F(TypedCommands, MapSizeAfterTheCornerIsGoneAtTheNextMapChange) {
    run("");
    EXPECT_EQ(test::text(5, 6, 17), "48.01  57.77");
    run("", true);
    EXPECT_EQ(test::text(5, 6, 17), "     size   ");
}

TEST_F(TypedCommands, PlotOffTheMapHoldsTheMessageAndAMapChangeShowsTheBar) {
    run("P341600\r1181930\r", true);
    EXPECT_EQ(keys.bells(), 3);  // start-up, P, not on the map
    EXPECT_EQ(keys.clock_ms(), 3000);
    EXPECT_EQ(shown_text(keys.shown_at_last_delay(), 23, 5, 36),
              "***** LOCATION NOT ON MAP! *****");
    EXPECT_EQ(distance_fields(), "##.####.##");
    EXPECT_EQ(test::text(23, 5, 36), std::string(32, ' '));
    EXPECT_EQ(test::attrs(23, 4, 37), "N" + std::string(32, 'R') + "N");
}

// A map change takes away every figure computed for the map before it: the
// map size, the distances of a PLOT, the point of a FIND. What was typed stays.
TEST_F(TypedCommands, AMapChangeShowsNoFigureOfTheMapBefore) {
    struct {
        const char* commands;
        std::string mode, location, distances;  // as they stand before the map change
        std::string location_after, distances_after;
        std::string mode_after = "";  // the label the last refresh saw, where it differs
    } cases[] = {
        {"P341000\r1181930\rP341100\r1181800\r", "PLOT", " 34 11 00118 18 00", "26.9619.21",
         " 34 11 00118 18 00", "##.####.##"},
        {"P341100\r1181800\rF28.82\r19.26\r", "FIND", " 34 10 00118 19 30", "19.2628.82",
         " dd mm ssddd mm ss", "19.2628.82"},
        {"F28.82\r19.26\rF10\r10\r", "FIND", " 34 08 48118 16 34", "10.0010.00",
         " dd mm ssddd mm ss", "10.0010.00"},
        {"F28.82\r19.26\rP341000\r1181930\r", "PLOT", " 34 10 00118 19 30", "19.2628.82",
         " 34 10 00118 19 30", "##.####.##"},
        {"P341000\r1181930\rSM340730\r1181500\r", "PLOT", " 34 10 00118 19 30", "19.2628.82",
         " 34 10 00118 19 30", "##.####.##"},
        {"F28.82\r19.26\rSM340730\r1181500\r", "FIND", " 34 10 00118 19 30", "19.2628.82",
         " dd mm ssddd mm ss", "19.2628.82"},
        {"P341000\r1181930\rP341100\r1181800\rF150\r", "FIND", " dd mm ssddd mm ss", "##.####.##",
         " dd mm ssddd mm ss", "##.####.##", "PLOT"},
        {"P341000\r1181930\rP341600\r1181930\r", "PLOT", " 34 16 00118 19 30", "##.####.##",
         " 34 16 00118 19 30", "##.####.##"},
    };
    for (const auto& c : cases) {
        run(c.commands);
        EXPECT_EQ(test::text(7, 50, 53), c.mode) << c.commands;
        EXPECT_EQ(location_fields(), c.location) << c.commands;
        EXPECT_EQ(distance_fields(), c.distances) << c.commands;
        run(c.commands, true);
        EXPECT_EQ(test::text(7, 50, 53), c.mode_after.empty() ? c.mode : c.mode_after)
            << c.commands;
        EXPECT_EQ(test::text(5, 6, 18), "     size    ") << c.commands;
        EXPECT_EQ(location_fields(), c.location_after) << c.commands;
        EXPECT_EQ(distance_fields(), c.distances_after) << c.commands;
        EXPECT_EQ(test::text(22, 64, 72) + test::text(23, 64, 72), " 34 07 30118 15 00")
            << c.commands;
        EXPECT_EQ(test::text(21, 49, 54), " MAP  ") << c.commands;
    }
}

// Seen by a user: S, P, P, then M 7 showed map 1's figures beside map 7's
// highlight. Map 7's own come only from its own computations.
TEST_F(TypedCommands, MapSevenShowsItsOwnFiguresOnly) {
    const std::string two_plots = "P341000\r1181930\rP341000\r1181930\rM7";
    run(two_plots);
    EXPECT_EQ(test::attrs(13, 2, 35), std::string(34, 'R'));
    EXPECT_EQ(test::text(5, 6, 17), "     size   ");
    EXPECT_EQ(distance_fields(), "##.####.##");
    run(two_plots + "S\r\r\rP\r\r");
    EXPECT_EQ(test::text(5, 6, 17), "57.61  69.33");
    EXPECT_EQ(distance_fields(), "23.1134.59");
}

TEST_F(TypedCommands, FindOnAnAreaCentredOnThePoleShowsNoPoint) {
    run("SM895615\r1181500\rF10\r10\r");
    EXPECT_EQ(location_fields(), " NO POINT NO POINT");
    EXPECT_EQ(test::text(5, 6, 17), std::string(12, ' '));
}

}  // namespace

namespace {

// The map types written out apart from the program's table: extents and
// tick spacing in minutes of arc.
struct map_extent {
    double lng_min, lat_min, tick_min;
};
constexpr map_extent extents[] = {{7.5, 7.5, 2.5}, {7.5, 7.5, 2.5}, {15, 15, 5},    {52.5, 30, 7.5},
                                  {60, 30, 7.5},   {120, 60, 15},   {7.5, 7.5, 2.5}};

// A whole number of seconds of arc as a user types it, DDMMSS.
double typed_dms(long seconds) {
    return static_cast<double>(seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60);
}

// The tick line at or south (east) of `seconds`.
long on_tick_line(long seconds, long tick) { return seconds / tick * tick; }

struct edge_point {
    const char* what;
    long north, west;               // seconds of arc from the SE corner, in units of the extent
    int beyond_north, beyond_west;  // seconds past the extent
};

// A location on the far edge is on the map, whatever the rounding of the two
// converted angles; one second past it is not.
TEST(PlotDistances, TheFarEdgesAreOnTheMapAndOneSecondPastThemIsNot) {
    const long lats[] = {24 * 3600, 34 * 3600 + 600, 41 * 3600 + 1800, 48 * 3600 + 3000};
    const long lngs[] = {67 * 3600 + 900, 96 * 3600, 118 * 3600 + 900, 124 * 3600 + 2400};
    struct {
        const char* what;
        bool north, west;  // on the far edge; otherwise 30" inside it
        int past;          // seconds beyond that edge
    } points[] = {
        {"north edge", true, false, 0},         {"west edge", false, true, 0},
        {"far corner", true, true, 0},          {"past the north edge", true, false, 1},
        {"past the west edge", false, true, 1}, {"past the far corner", true, true, 1},
    };
    int checked = 0;
    for (int map_no = 1; map_no <= 7; ++map_no) {
        const map_extent& e = extents[map_no - 1];
        const long tick = static_cast<long>(e.tick_min * 60);
        for (int corner : {map, nearst_tick}) {
            const long lat_ext = corner == map ? static_cast<long>(e.lat_min * 60) : tick;
            const long lng_ext = corner == map ? static_cast<long>(e.lng_min * 60) : tick;
            for (long lat : lats)
                for (long lng : lngs) {
                    long se_lat = on_tick_line(lat, tick), se_lng = on_tick_line(lng, tick);
                    for (const auto& p : points) {
                        long north = p.north ? lat_ext + p.past : 30;
                        long west = p.west ? lng_ext + p.past : 30;
                        plot_result r =
                            plot_distances(map_no, corner, decdeg(typed_dms(se_lat + north)),
                                           decdeg(typed_dms(se_lng + west)),
                                           decdeg(typed_dms(se_lat)), decdeg(typed_dms(se_lng)));
                        EXPECT_EQ(r.on_map, p.past == 0)
                            << p.what << ", map " << map_no << (corner == map ? " map" : " tick")
                            << " corner " << typed_dms(se_lat) << " " << typed_dms(se_lng);
                        ++checked;
                    }
                }
        }
    }
    EXPECT_EQ(checked, 7 * 2 * 4 * 4 * 6);
}

TEST(PlotDistances, TheEdgeToleranceIsFarBelowWhatAFieldShows) {
    // The test for the far edge takes a millionth of a second of rounding.
    EXPECT_TRUE(within_extent(0.125 + 0.9e-6 / 3600, 0.125));
    EXPECT_FALSE(within_extent(0.125 + 1.1e-6 / 3600, 0.125));
    EXPECT_TRUE(within_extent(-0.9e-6 / 3600, 0.125));
    EXPECT_FALSE(within_extent(-1.1e-6 / 3600, 0.125));
}

// Seen on the worksheet: the tick quadrant's north edge rang as off the map.
TEST_F(TypedCommands, ALocationOnTheTickQuadrantsNorthEdgeIsPlotted) {
    run("ST341000\r1181500\rP341230\r1181600\r");
    EXPECT_EQ(keys.bells(), 2);  // start-up and P
    EXPECT_EQ(distance_fields(), "19.26 6.40");
}

}  // namespace
