// How sure a point found is: the ruler's reading and the map's accuracy
// standard, on the ground, against figures worked out by hand.
#include "core/uncertainty.h"

#include <gtest/gtest.h>

namespace {

// sqrt(ruler^2 + accuracy^2) mm on paper, times the scale, rounded up.
// At 1:20,000 and smaller the accuracy is 1/50 inch, 0.508 mm.
struct uncertainty_case {
    int map_no;
    double ruler_mm;
    double metres;  // to 4 decimals
    long long shown;
};

const uncertainty_case cases[] = {
    {1, 0.5, 17.1069, 18},
    {2, 0.5, 17.8197, 18},
    {3, 0.5, 44.5491, 45},
    {4, 0.5, 106.9179, 107},
    {5, 0.5, 71.2786, 72},
    {6, 0.5, 178.1965, 179},
    {7, 0.5, 14.2557, 15},
    {1, 0.25, 13.5884, 14},
    {5, 1.0, 112.1635, 113},
    // The accuracy standard alone: 0.508 mm at 1:250,000 is 127 m, a whole
    // number that the rounding up must leave as it is.
    {6, 0, 127.0, 127},
    {2, 0, 12.7, 13},
};

TEST(FindUncertainty, EachMapTypeAgainstTheHandFigures) {
    for (const uncertainty_case& c : cases) {
        double m = find_uncertainty_m(c.map_no, c.ruler_mm);
        EXPECT_NEAR(m, c.metres, 5e-5) << "map " << c.map_no << ", ruler " << c.ruler_mm;
        EXPECT_EQ(whole_metres_up(m), c.shown) << "map " << c.map_no << ", ruler " << c.ruler_mm;
    }
}

TEST(FindUncertainty, TheAccuracyStandardChangesAt1To20000) {
    EXPECT_DOUBLE_EQ(map_accuracy_mm(20), 25.4 / 50);  // 1:20,000: the smaller scales' 1/50 inch
    EXPECT_DOUBLE_EQ(map_accuracy_mm(250), 25.4 / 50);
    EXPECT_DOUBLE_EQ(map_accuracy_mm(19.999), 25.4 / 30);  // larger scales: 1/30 inch
    EXPECT_DOUBLE_EQ(map_accuracy_mm(10), 25.4 / 30);
}

TEST(FindUncertainty, RoundedUpToTheWholeMetre) {
    EXPECT_EQ(whole_metres_up(17.0), 17);
    EXPECT_EQ(whole_metres_up(17.001), 18);
    EXPECT_EQ(whole_metres_up(17.999), 18);
    EXPECT_EQ(whole_metres_up(0), 0);
}

}  // namespace
