/*
 * Drives the angle functions the way a typed entry uses them: blanks come out, the leading number
 * is read, that number is turned into decimal degrees by its size, and the degrees are written
 * back as degrees, minutes and seconds. Tables hold the typed forms with their expected results,
 * and loops name the failing entry. Further tests push single steps past integer and
 * floating-point limits, and repeat part of the chain under a locale whose decimal sign is a
 * comma.
 */
#include "core/angle.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// ddmmss writes into the caller's buffer. Returning a std::string copies the text out before the
// local array goes, and lets EXPECT_EQ compare characters instead of pointers.
std::string dms_text(double degrees) {
    char s[50];
    angle::ddmmss(degrees, s);
    return s;
}

// The whole chain an angle entry goes through.
std::string typed_angle(const char* typed, double* degrees = nullptr) {
    // rm_spaces edits its argument in place, so the literal is copied into a writable array first.
    // An entry in the tables must stay under 50 characters, its end mark included.
    char text[50];
    std::strcpy(text, typed);
    angle::rm_spaces(text);
    double d = angle::decdeg(angle::atof(text));
    if (degrees) *degrees = d;
    return dms_text(d);
}

// The middle value is what decdeg returns, checked apart from the text so that rounding in the
// text cannot hide a wrong conversion.
struct angle_case {
    const char* typed;
    double degrees;
    const char* shown;
};

const angle_case angle_cases[] = {
    {"340530", 34.0916666667, " 34 05 30"},
    {"34 05 30", 34.0916666667, " 34 05 30"},
    {"+340530", 34.0916666667, " 34 05 30"},
    {"0340530", 34.0916666667, " 34 05 30"},
    {"1180530", 118.0916666667, "118 05 30"},
    {"34 5 30", 3.7583333333, "  3 45 30"},
    {"3405", 0.5680555556, "  0 34 05"},
    {"335959", 33.9997222222, " 33 59 59"},
    {"335959.6", 33.9998888889, " 34 00 00"},
    {"349999", 35.0108333333, " 35 00 39"},
    {"1800", 18, " 18 00 00"},
    {"1801", 0.3002777778, "  0 18 01"},
    {"1230", 12.5, " 12 30 00"},
    {"0230", 2.5, "  2 30 00"},
    {"181", 2.35, "  2 21 00"},
    {"180", 180, "180 00 00"},
    {"180.0001", 2.333335, "  2 20 00"},
    {"179.99", 179.99, "179 59 24"},
    {"000130", 130, "130 00 00"},
    {"34.5", 34.5, " 34 30 00"},
    {"34.05.30", 34.05, " 34 03 00"},
    {"34.999999", 34.999999, " 35 00 00"},
    {"0", 0, "  0 00 00"},
    {"N340530", 0, "  0 00 00"},
    {"-34.5", -34.5, "-34 -30 00"},
    {"-118", -118, "-118 00 00"},
    {"-34.51", -34.51, "-34 -30 -35"},
    {"99999999", 10000.0108333333, "10000 00 39"},
};

TEST(AngleEntry, TypedFormsGiveDegreesAndText) {
    for (const angle_case& c : angle_cases) {
        double degrees;
        // This call fills degrees through the pointer, so it has to come before the EXPECT_NEAR
        // that reads it.
        EXPECT_EQ(typed_angle(c.typed, &degrees), c.shown) << c.typed;
        EXPECT_NEAR(degrees, c.degrees, 1e-9) << c.typed;
    }
}

// 0.0331944... degrees is 1 minute 59.5 seconds. The half rounds up to 60 seconds, which must
// carry into the minutes and not show as "0 01 60".
TEST(AngleEntry, SecondsRemainderOfExactlyHalfCarries) {
    EXPECT_EQ(dms_text(0.03319444444444444), "  0 02 00");
}

struct atof_case {
    const char* text;
    double value;
};

// An exponent counts only when digits follow it, so "34e+" is 34. Text with no leading number
// gives 0, and that includes "inf", "nan" and the part of "0x10" after its zero. Values too large
// stop at the largest finite double, while a zero mantissa stays 0 whatever its exponent. The last
// row's exponent is wider than 32 bits and must not wrap round.
const atof_case atof_cases[] = {
    {".5", 0.5},
    {"5.", 5},
    {"-.5", -0.5},
    {"12.5", 12.5},
    {"0.1", 0.1},
    {"34e", 34},
    {"34e+", 34},
    {"3.4e1", 34},
    {"3.4E+1", 34},
    {"5e-1", 0.5},
    {"34N0530", 34},
    {"34,05,30", 34},
    {"1.2.3", 1.2},
    {"0x10", 0},
    {"+", 0},
    {"-", 0},
    {".", 0},
    {"+.", 0},
    {"", 0},
    {"inf", 0},
    {"nan", 0},
    {"  7", 7},
    {"123456789", 123456789},
    {"1e999", std::numeric_limits<double>::max()},
    {"-1e999", -std::numeric_limits<double>::max()},
    {"1e-999", 0},
    {"0e999", 0},
    {"0.0001e99999999999", std::numeric_limits<double>::max()},
};

TEST(AngleAtof, ReadsTheLeadingDecimalNumberOnly) {
    for (const atof_case& c : atof_cases)
        EXPECT_EQ(angle::atof(c.text), c.value) << '"' << c.text << '"';
}

TEST(AngleRmSpaces, RemovesBlanksOnly) {
    char s[] = " 34 05\t30  ";
    angle::rm_spaces(s);
    EXPECT_STREQ(s, "3405\t30");
}

// Beyond the old integer widths every result is defined and fits its text.
TEST(AngleOutOfRange, WholeHundredsBeyond32BitsAreExact) {
    // 214748364800 holds 2147483648 whole hundreds, one more than a signed 32-bit integer can. It
    // reads as 21474836 degrees 48 minutes, hence .8.
    EXPECT_EQ(angle::decdeg(214748364800.0), 21474836.8);
    EXPECT_TRUE(std::isfinite(angle::decdeg(angle::atof("1e999"))));
}

TEST(AngleOutOfRange, DegreesBeyond16BitsShowTheOverflowText) {
    // 32767.99999 is below 32768 but its seconds round up to 60, and the carry would make 32768
    // degrees, so it gets the overflow text too.
    const double too_large[] = {angle::decdeg(angle::atof("999999999")),
                                angle::decdeg(angle::atof("1e999")),
                                32767.99999,
                                -32768.5,
                                1e300,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    for (double d : too_large) EXPECT_EQ(dms_text(d), "*** ** **") << d;
}

TEST(AngleOutOfRange, LargestDegreesThatFitStillShowAndStayShort) {
    EXPECT_EQ(dms_text(32767.5), "32767 30 00");
    EXPECT_EQ(dms_text(-32767.5), "-32767 -30 00");
    // The longest texts there are come out whole, not cut at the buffer's end.
    EXPECT_EQ(dms_text(-32767.99), "-32767 -59 -23");
    // Here the seconds stay at -59 with no carry, so the degrees remain within range.
    EXPECT_EQ(dms_text(-32767.999999), "-32767 -59 -59");
}

TEST(AngleLocale, GermanNumericLocaleChangesNothing) {
    // The name is copied because a later setlocale call may overwrite the string it returned.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale on this machine (Debian: locales-all)";
    // Without a comma as the decimal sign, the checks below would pass without proving anything.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(angle::atof("12.5"), 12.5);
    // The comma ends the number even in this locale, so the result is 12 and not 12.5.
    EXPECT_EQ(angle::atof("12,5"), 12);
    EXPECT_EQ(typed_angle("335959.6"), " 34 00 00");
    EXPECT_EQ(typed_angle("179.99"), "179 59 24");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
