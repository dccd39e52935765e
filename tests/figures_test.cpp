// The command line's figures: centimetres, degrees minutes seconds with more
// decimals, and decimal degrees.
#include "cli/figures.h"

#include <gtest/gtest.h>

namespace {

using cli::cm_figure;
using cli::degrees_figure;
using cli::dms_figure;

TEST(Figures, SecondsWithDecimalsRoundAndCarry) {
    struct {
        double degrees;
        int decimals;
        const char* text;
    } cases[] = {
        {34.125, 0, "34 07 30"},
        {34.125, 2, "34 07 30.00"},
        {34.0 + 7.0 / 60 + 29.96 / 3600, 1, "34 07 30.0"},   // rounds up to the next second
        {34.0 + 59.0 / 60 + 59.96 / 3600, 1, "35 00 00.0"},  // both carries
        {34.0 + 59.0 / 60 + 59.94 / 3600, 1, "34 59 59.9"},
        {0.5 / 3600, 4, "0 00 00.5000"},
        {-34.5, 0, "-34 -30 00"},  // every part that is not zero carries the sign
        {-34.5, 1, "-34 -30 00.0"},
        {-(34 + 0.25 / 3600), 2, "-34 00 -00.25"},
        {32768, 0, ""},  // beyond what the degrees can show
        {32768, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dms_figure(c.degrees, c.decimals), c.text) << c.degrees << " " << c.decimals;
}

TEST(Figures, CentimetresAndDecimalDegrees) {
    EXPECT_EQ(cm_figure(9.605, 0), "9.61");  // 9.605 is a little above 9.605 in binary
    EXPECT_EQ(cm_figure(104.6485, 0), "104.65");
    EXPECT_EQ(cm_figure(19.257227, 3), "19.25723");
    EXPECT_EQ(degrees_figure(34.16667238, 0), "34.166672");
    EXPECT_EQ(degrees_figure(-118.3250332, 4), "-118.3250332000");
}

}  // namespace
