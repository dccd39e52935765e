// PLOT and FIND on a reference area computed once give the very doubles of
// the geometry's plot_measure, over_limit_cm and find_measure.
#include "cli/reference_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using cli::last_reference_area;
using cli::reference_area_at;

bool same_double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct site {
    int map_no, kind;
    double a, b;    // the location (PLOT), or UP and OVER (FIND)
    double d1, d2;  // the SE corner
};

::testing::AssertionResult same_as_geometry(const site& s, const cli::reference_area& r) {
    plot_measures pw = plot_measure(s.map_no, s.kind, s.a, s.b, s.d1, s.d2);
    plot_measures pg = cli::plot_in_area(r, s.a, s.b, s.d1, s.d2);
    find_measures fw = find_measure(s.map_no, s.kind, s.a, s.b, s.d1, s.d2);
    find_measures fg = cli::find_in_area(r, s.a, s.b, s.d1, s.d2);
    double lw = over_limit_cm(s.map_no, s.kind, s.d1, s.d2);
    double lg = cli::over_limit_in_area(r, s.d1, s.d2);
    bool same = pw.on_map == pg.on_map && same_double(pw.up, pg.up) &&
                same_double(pw.over, pg.over) && fw.found == fg.found &&
                same_double(fw.lat, fg.lat) && same_double(fw.lng, fg.lng) && same_double(lw, lg);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "map " << s.map_no << " kind " << s.kind << " at "
                                         << s.a << ' ' << s.b << " from " << s.d1 << ' ' << s.d2;
}

// Corners over the whole globe and past it, every map and corner kind, the
// locations around the reference area.
TEST(ReferenceArea, MeasuresAsTheGeometryDoes) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> lat(-100, 100), lng(-200, 200), near(-0.2, 2.2),
        cm(-5, 120);
    std::uniform_int_distribution<int> map_no(0, 8), kind(0, 1);
    int wide = 0;
    for (int n = 0; n < 100000; ++n) {
        site s{map_no(random), kind(random), 0, 0, lat(random), lng(random)};
        bool plot_like = n % 2 == 0;
        s.a = plot_like ? s.d1 + near(random) : cm(random);
        s.b = plot_like ? s.d2 + near(random) : cm(random);
        ASSERT_TRUE(same_as_geometry(s, reference_area_at(s.map_no, s.kind, s.d1, s.d2)));
        wide += over_limit_cm(s.map_no, s.kind, s.d1, s.d2) > max_over_cm;
    }
    EXPECT_GT(wide, 0);  // the widest OVER past the smallest limit was met
}

// Where the area has no size on paper, or the figures are not finite.
TEST(ReferenceArea, MeasuresNothingWhereTheGeometryMeasuresNothing) {
    const double corners[][2] = {{90, 118},  {89.99, 118}, {1e300, 1}, {-90, 0},
                                 {NAN, 118}, {34, NAN},    {34, 1e308}};
    for (const auto& c : corners)
        for (double a : {0.0, 19.26, 1e308, -1e308})
            for (int kind : {map, nearst_tick}) {
                site s{1, kind, a, 28.82, c[0], c[1]};
                EXPECT_TRUE(same_as_geometry(s, reference_area_at(1, kind, c[0], c[1])));
            }
}

// The kept area is the one for the corner, the map and the kind asked for,
// whether they repeat or change: 0 and -0, and a NaN, included.
TEST(ReferenceArea, KeepsTheAreaOfTheCornerAskedFor) {
    const site corners[] = {
        {1, map, 0, 0, 34.125, 118.25},        {1, map, 0, 0, 34.125, 118.25},
        {2, map, 0, 0, 34.125, 118.25},        {2, nearst_tick, 0, 0, 34.125, 118.25},
        {2, nearst_tick, 0, 0, 34.125, 118.5}, {2, nearst_tick, 0, 0, 34.0, 118.5},
        {1, map, 0, 0, 0.0, 118.25},           {1, map, 0, 0, -0.0, 118.25},
        {1, map, 0, 0, NAN, 118.25},           {1, map, 0, 0, NAN, 118.25},
        {1, map, 0, 0, 34.125, 118.25},
    };
    for (const site& c : corners) {
        const cli::reference_area& kept = last_reference_area(c.map_no, c.kind, c.d1, c.d2);
        cli::reference_area fresh = reference_area_at(c.map_no, c.kind, c.d1, c.d2);
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof fresh), 0)
            << c.map_no << ' ' << c.kind << ' ' << c.d1 << ' ' << c.d2;
    }
}

}  // namespace
