// The reference area kept from one row to the next is always the one of the
// corner asked for.
#include "cli/reference_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/map_params.h"

namespace {

using cli::last_reference_area;

struct site {
    int map_no, kind;
    double d1, d2;  // the SE corner
};

// The kept area is the one for the corner, the map and the kind asked for,
// whether they repeat or change: 0 and -0, and a NaN, included.
TEST(ReferenceArea, KeepsTheAreaOfTheCornerAskedFor) {
    const site corners[] = {
        {1, map, 34.125, 118.25},        {1, map, 34.125, 118.25},
        {2, map, 34.125, 118.25},        {2, nearst_tick, 34.125, 118.25},
        {2, nearst_tick, 34.125, 118.5}, {2, nearst_tick, 34.0, 118.5},
        {1, map, 0.0, 118.25},           {1, map, -0.0, 118.25},
        {1, map, NAN, 118.25},           {1, map, NAN, 118.25},
        {1, map, 34.125, 118.25},
    };
    for (const site& c : corners) {
        const reference_area& kept = last_reference_area(c.map_no, c.kind, c.d1, c.d2);
        reference_area fresh = reference_area_at(c.map_no, c.kind, c.d1, c.d2);
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof fresh), 0)
            << c.map_no << ' ' << c.kind << ' ' << c.d1 << ' ' << c.d2;
    }
}

}  // namespace
