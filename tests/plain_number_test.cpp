// The command line's fast paths give exactly what the general routines give:
// plain numbers read as angle::atof reads them, centimetres written as
// std::to_chars writes them.
#include "cli/plain_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "cli/figures.h"
#include "core/angle.h"

namespace {

using cli::read_plain_number;

// Compares bit patterns, because == would take -0 and 0 as equal and the sign of a zero must
// survive.
bool same_double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The odd starting value makes a reader that returns true without storing a result show up as a
// mismatch. A failed ASSERT leaves only this helper, so a caller that loops has to look for
// failures itself.
void expect_as_atof(const std::string& text) {
    double v = 12345;
    ASSERT_TRUE(read_plain_number(text, v)) << text;
    EXPECT_TRUE(same_double(v, angle::atof(text.c_str())))
        << text << ": " << v << " against " << angle::atof(text.c_str());
}

// The long entries test rounding: 9007199254740993 is 2^53 + 1, halfway between two doubles, and
// the last entry lies just below the midpoint between 1 and the next double.
TEST(PlainNumber, ReadsAsAtofDoes) {
    for (const char* text : {"0",
                             "-0",
                             "+0",
                             "0.0",
                             "-0.000",
                             "34",
                             "340730",
                             "1181500",
                             "34.125",
                             "34.",
                             ".5",
                             "+.5",
                             "-118.25",
                             "0.1",
                             "0.3",
                             "2.675",
                             "99.995",
                             "123456789012345",
                             "1234567890123456",
                             "12345678901234567890",
                             "0.000000000000001",
                             "9007199254740993",
                             "179.99999999999999999",
                             "00000000000000000000034.5",
                             "1.00000000000000011102230246251565"})
        expect_as_atof(text);
}

// Random plain numbers of 1 to 25 digits, the point anywhere, either sign.
TEST(PlainNumber, ReadsRandomNumbersAsAtofDoes) {
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(2027);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 25), sign(0, 2);
    for (int n = 0; n < 200000; ++n) {
        std::string text = sign(random) == 0 ? "-" : sign(random) == 0 ? "+" : "";
        int count = length(random);
        // -1 means no point, 0 puts it before the first digit and count after the last, as in
        // ".12" and "12." for two digits. The loop places it only before a digit, so the trailing
        // one is added afterwards.
        int point = std::uniform_int_distribution<int>(-1, count)(random);
        for (int k = 0; k < count; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (point == count) text += '.';
        expect_as_atof(text);
        // Stops at the first bad text instead of reporting up to 200,000 of them.
        if (testing::Test::HasFailure()) return;
    }
}

TEST(PlainNumber, RefusesAnyOtherText) {
    for (const char* text : {"", "+", "-", ".", "-.", "1.2.3", "1e5", "+-1", "--1", " 1", "1 ",
                             "N34", "34W", "0x10", "inf", "1,5"}) {
        double v = 7;
        EXPECT_FALSE(read_plain_number(text, v)) << text;
    }
    double v = 7;
    // Digits alone would be accepted, so this text is refused purely for being one character over
    // the limit.
    EXPECT_FALSE(read_plain_number(std::string(cli::plain_number_max_length + 1, '1'), v));
}

// The longest finite double has 309 digits before the point; with a sign, the point and six
// decimals it still fits in 400. to_chars writes no terminating null, so the string's end comes
// from r.ptr.
std::string to_chars_fixed(double value, int decimals) {
    char text[400];
    auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, r.ptr);
}

// Exact ties round to even, as printf does; values near and past the
// fast path's reach are written all the same.
TEST(CmFigure, WritesAsToCharsDoes) {
    // At two places 0.125 is an exact tie and gives 0.12, while 0.375 gives 0.38. 2.675 is stored
    // slightly low and gives 2.67, and -0.001 keeps its sign as -0.00.
    const double values[] = {0,        -0.0,      0.005,        0.015,  0.125,  0.375,   2.675,
                             1.005,    99.995,    -0.001,       -0.125, 1e-300, 4e-4,    5e-4,
                             0x1p52,   0x1p53,    1e20,         -1e20,  1e300,  0x1p-11, 0x1p-10,
                             HUGE_VAL, -HUGE_VAL, std::nan(""), 19.257, 28.821, 57.0};
    // The second argument counts places beyond the usual two, so 0 to 4 means two to six decimals.
    for (double v : values)
        for (int decimals = 0; decimals <= 4; ++decimals)
            EXPECT_EQ(cli::cm_figure(v, decimals), to_chars_fixed(v, 2 + decimals))
                << v << " with " << decimals;
}

TEST(CmFigure, WritesRandomDistancesAsToCharsDoes) {
    std::mt19937_64 random(1995);
    std::uniform_real_distribution<double> cm(-120, 120);
    std::uniform_int_distribution<int> thousandths(-120000, 120000), decimals(0, 4);
    for (int n = 0; n < 200000; ++n) {
        // Hundredths and thousandths as typed land on and beside the ties.
        double v = n % 2 ? cm(random) : thousandths(random) / 1000.0;
        int d = decimals(random);
        // Here the ASSERT stands in the test body itself, so the first mismatch ends the test
        // without a separate check.
        ASSERT_EQ(cli::cm_figure(v, d), to_chars_fixed(v, 2 + d)) << v << " with " << d;
    }
}

}  // namespace
