// The command line's angles as engineers and GIS tools write them:
// hemisphere letters, degree, minute and second marks, colons, signed values
// with --signed, the six-digit rule, the refusals of likely slips, numbers
// beyond a double's range however written, and typed text quoted safely.
#include "cli/angle_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/quoted.h"
#include "cli/values.h"
#include "cli_run.h"
#include "core/angle.h"

namespace {

using cli::angle_signs;
using cli::field_kind;
using cli::field_spec;

// The name opens every message expected for the field, so it is part of the tested text. The kind
// decides the limit, 90 degrees for a latitude and 180 for a longitude, and which hemisphere
// letters fit.
constexpr field_spec lat{"LAT", field_kind::latitude, nullptr};
constexpr field_spec lng{"LNG", field_kind::longitude, nullptr};
constexpr field_spec up{"UP", field_kind::distance, nullptr};

// With worksheet signs a bare minus on an angle is refused; with gis signs it is taken, and a
// longitude counts east-positive.
constexpr angle_signs worksheet = angle_signs::worksheet;
constexpr angle_signs gis = angle_signs::gis;

// 34 07 30 and 118 15 00 in decimal degrees.
constexpr double dms_34_07_30 = 34.125;
constexpr double dms_118_15_00 = 118.25;

// A row refers to one of the field constants above instead of copying it; they have static
// storage, so the reference stays valid in every test.
struct accepted_case {
    const field_spec& field;
    const char* typed;
    double degrees;  // north- and west-positive
};

// Unmarked numbers are read by size: 180 is still decimal degrees, 1800 is DDMM (18 00) and 10000
// is DDMMSS (1 00 00). So 1230 gives 12 + 30/60 = 12.5, and 259 gives 2 + 59/60. Blanks go before
// the digits are split from the right, which turns 34 5 30 into 34530, that is 3 45 30. Marks name
// their parts, so that rule does not apply to them: 30" alone is 30/3600 of a degree.
const accepted_case accepted_cases[] = {
    // The worksheet's forms, as before.
    {lat, "34.125", dms_34_07_30},
    {lat, "340730", dms_34_07_30},
    {lat, "+340730", dms_34_07_30},
    {lat, "34 07 30", dms_34_07_30},
    {lat, "3.4125e1", dms_34_07_30},
    {lat, "3.40730e5", dms_34_07_30},
    {lat, "1230", 12.5},
    {lat, "1230.5", 12 + 30.5 / 60},
    {lng, "3407.5", 34 / 60.0 + 7.5 / 3600},  // not a whole number: 0 34 07.5 by the rules
    {lat, "259", 2 + 59 / 60.0},
    {lat, "1800", 18},
    {lat, "10000", 1},
    {lat, "0", 0},
    {lat, "90", 90},
    {lat, "900000", 90},
    {lng, "180", 180},
    {lng, "1181500", dms_118_15_00},
    {lng, "118.25", dms_118_15_00},
    {lng, "1800000", 180},
    {lat, "34 5 30", 3 + 45 / 60.0 + 30 / 3600.0},  // the worksheet's own reading of 34530
    {lat, "1e-999", 0},
    // Hemisphere letters, before or after, with or without a blank, any case.
    {lat, "34.125N", dms_34_07_30},
    {lat, "N34.125", dms_34_07_30},
    {lat, "n34.125", dms_34_07_30},
    {lat, "34.125 n", dms_34_07_30},
    {lat, "N 340730", dms_34_07_30},
    {lat, "+34.125N", dms_34_07_30},
    {lat, "34.125S", -dms_34_07_30},
    {lat, "s 34 07 30", -dms_34_07_30},
    {lat, "0S", 0},
    {lng, "118 15 00 W", dms_118_15_00},
    {lng, "W1181500", dms_118_15_00},
    {lng, "w118.25", dms_118_15_00},
    {lng, "118.25E", -dms_118_15_00},
    {lng, "e1181500", -dms_118_15_00},
    {lng, "E 1.1825e2", -dms_118_15_00},
    {lng, "118e", -118},  // an E with no digit after it is no exponent
    // Degree, minute and second marks.
    {lat, "34°07'30\"", dms_34_07_30},
    {lat, "34°07\u203230\u2033", dms_34_07_30},
    {lat, "34°07'30''", dms_34_07_30},
    {lat, "34d07'30\"", dms_34_07_30},
    {lat, "34D07'30\"", dms_34_07_30},
    {lat, "34:07:30", dms_34_07_30},
    {lat, "34° 07' 30\"", dms_34_07_30},
    {lat, "34°07'30", dms_34_07_30},  // the last part's mark left out
    {lat, "34°07'", 34 + 7 / 60.0},
    {lat, "34°07", 34 + 7 / 60.0},
    {lat, "34°", 34},
    {lat, "34d", 34},
    {lat, "07'30\"", 7 / 60.0 + 30 / 3600.0},
    {lat, "30\"", 30 / 3600.0},
    {lat, "34°30\"", 34 + 30 / 3600.0},
    {lat, "34:07", 34 + 7 / 60.0},
    {lat, "34°07.5'", dms_34_07_30},
    {lat, "34:07.5", dms_34_07_30},
    {lat, "34.125°", dms_34_07_30},
    {lat, "34:07:30.25", 34 + 7 / 60.0 + 30.25 / 3600},
    {lat, "34°07'30.25\"", 34 + 7 / 60.0 + 30.25 / 3600},
    {lat, "34°59'59.99\"", 34 + 59 / 60.0 + 59.99 / 3600},
    {lat, "34:07:59.999", 34 + 7 / 60.0 + 59.999 / 3600},
    {lat, "90°", 90},
    {lat, "0°00'00\"", 0},
    // Marks with letters.
    {lat, "34°07'30\"N", dms_34_07_30},
    {lat, "34°07′30″S", -dms_34_07_30},
    {lat, "S34:07:30", -dms_34_07_30},
    {lng, "W 118:15:00", dms_118_15_00},
    {lng, "118°15'E", -dms_118_15_00},
    {lng, "180°00'00\"W", 180},
};

// The signs argument is left to its default, so the table also covers what a caller gets without
// choosing. EXPECT lets the loop go on, and one run lists every failing form. The tolerance of
// 1e-9 degree is about a tenth of a millimetre on the ground.
TEST(AngleForms, EveryFormGivesItsDegrees) {
    for (const accepted_case& c : accepted_cases) {
        cli::value_reading r = cli::read_value(c.field, c.typed);
        EXPECT_TRUE(r.ok) << c.typed << ": " << r.error;
        EXPECT_NEAR(r.value, c.degrees, 1e-9) << c.typed;
    }
}

// The worksheet's numbers read as the worksheet reads them, to the last bit.
TEST(AngleForms, TheWorksheetsNumbersReadAsItReadsThem) {
    // The list crosses every size rule: decimal degrees such as 0.5, DDMM such as 1230, DDMMSS
    // with and without decimals, an exponent, and blanks.
    for (const char* typed :
         {"34.125", "340730", "341000", "1181500", "1181930", "335959.6", "1230", "1800", "259",
          "10000", "3.4125e1", "0.5", "34 07 30", "118 19 30", "89.4962"}) {
        // rm_spaces works on a character buffer, so the literal is copied into a string it may
        // write to. It cannot update the string's size, which is why the result is read through
        // c_str().
        std::string text = typed;
        angle::rm_spaces(text.data());
        double worksheet_degrees = angle::decdeg(angle::atof(text.c_str()));
        // Read as a longitude because 1181500 and its like are beyond the 90 degrees of a
        // latitude.
        cli::value_reading r = cli::read_value(lng, typed);
        ASSERT_TRUE(r.ok) << typed << ": " << r.error;
        // Exact equality is intended: a reading that does the same arithmetic in another order
        // could differ in the last bit and fail here.
        EXPECT_EQ(r.value, worksheet_degrees) << typed;
    }
}

// Marked parts and plain digits may be summed differently, so 1e-12 is allowed here instead of
// equality. In the last pair 34 + 7.5/60 must meet the decimal 34.125.
TEST(AngleForms, MarksGiveTheSameDegreesAsTheNumbers) {
    const char* same[][2] = {{"34°07'30\"", "340730"},
                             {"34:07:30", "340730"},
                             {"118°19′30″", "1181930"},
                             {"34°07.5'", "34.125"}};
    for (const auto& s : same)
        EXPECT_NEAR(cli::read_value(lng, s[0]).value, cli::read_value(lng, s[1]).value, 1e-12)
            << s[0];
}

// Six digits or more, leading zeros and all, are DDMMSS whatever the value;
// fewer follow the worksheet's rules.
struct six_digit_case {
    const char* typed;
    double degrees;     // the command line's
    double worksheets;  // the worksheet's, for the same text
};

// Typed 001500 has six digits, so the command line reads 0 15 00 = 15/60 = 0.25, while the
// worksheet sees only the number 15 and takes 15 degrees. The two agree on 003407, because 3407 is
// large enough to be DDMMSS by value as well. Blanks, signs and letters do not hide the digit
// count, and zeros beyond six change nothing. With five digits, 01500 is plain 1500, DDMM, giving
// 15 on both sides.
const six_digit_case six_digit_cases[] = {
    {"003407", 34 / 60.0 + 7 / 3600.0, 34 / 60.0 + 7 / 3600.0},
    {"001500", 0.25, 15},
    {"000130", 1 / 60.0 + 30 / 3600.0, 130},
    {"000000", 0, 0},
    {"000059", 59 / 3600.0, 59},
    {"001800", 0.3, 18},
    {"00 15 00", 0.25, 15},
    {"0001500", 0.25, 15},
    {"0340730", dms_34_07_30, dms_34_07_30},
    {"+001500", 0.25, 15},
    {"W001500", 0.25, 0},  // the worksheet reads no number before the letter
    {"01500", 15, 15},
    {"0130", 130, 130},
    {"0230", 2.5, 2.5},
    {"130", 130, 130},
    {"00130", 130, 130},
};

// Both readings are checked for each text, so a change that made the command line follow the
// worksheet, or the other way round, would show up in the rows where they differ.
TEST(AngleForms, SixDigitsOrMoreAreDDMMSS) {
    for (const six_digit_case& c : six_digit_cases) {
        cli::value_reading r = cli::read_value(lng, c.typed);
        ASSERT_TRUE(r.ok) << c.typed << ": " << r.error;
        EXPECT_NEAR(r.value, c.degrees, 1e-9) << c.typed;
        std::string text = c.typed;
        // Needed for the row with blanks, which would otherwise stop the number at its first two
        // digits.
        angle::rm_spaces(text.data());
        EXPECT_NEAR(angle::decdeg(angle::atof(text.c_str())), c.worksheets, 1e-9) << c.typed;
    }
}

// --signed: latitudes north-positive, longitudes east-positive, as GIS tools
// write them; letters win where they are given.
struct signed_case {
    const field_spec& field;
    const char* typed;
    double degrees;  // north- and west-positive, as the worksheet takes them
};

// Under --signed a latitude keeps its sign, but a longitude is negated to become west-positive:
// -118.25 gives 118.25, and 118.25 gives -118.25. A letter settles the direction by itself, so
// 118.25W stays 118.25. The six-digit rule applies to the digits after the sign: -001500 is 0 15
// 00, west, hence 0.25.
const signed_case signed_cases[] = {
    {lat, "34.125", dms_34_07_30},
    {lat, "-34.2", -34.2},
    {lat, "+34.2", 34.2},
    {lat, "-340730", -dms_34_07_30},
    {lat, "-34°07'30\"", -dms_34_07_30},
    {lat, "34.125S", -dms_34_07_30},
    {lat, "34.125N", dms_34_07_30},
    {lat, "-0", 0},
    {lng, "-118.25", dms_118_15_00},
    {lng, "118.25", -dms_118_15_00},
    {lng, "+118.25", -dms_118_15_00},
    {lng, "-1181500", dms_118_15_00},
    {lng, "- 118 15 00", dms_118_15_00},
    {lng, "-118:15", dms_118_15_00},
    {lng, "118.25W", dms_118_15_00},
    {lng, "118.25E", -dms_118_15_00},
    {lng, "W118.25", dms_118_15_00},
    {lng, "0", 0},
    {lng, "-001500", 0.25},
};

TEST(AngleForms, SignedValuesAsGisToolsWriteThem) {
    for (const signed_case& c : signed_cases) {
        cli::value_reading r = cli::read_value(c.field, c.typed, gis);
        EXPECT_TRUE(r.ok) << c.typed << ": " << r.error;
        EXPECT_NEAR(r.value, c.degrees, 1e-9) << c.typed;
        // Negating a zero gives -0.0, which equals 0 and so passes the check above; only the sign
        // bit tells them apart. The rows -0 for a latitude and 0 for a longitude are the ones at
        // risk, and a negative zero could later print as -0.
        EXPECT_FALSE(std::signbit(r.value) && r.value == 0) << c.typed << " gives -0";
    }
}

struct refused_case {
    const field_spec& field;
    const char* typed;
    angle_signs signs;
    // nullptr stands for the general not-an-angle message, which the test builds from the field's
    // name and the typed text.
    const char* message;
};

const char not_an_angle[] = "is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)";

const refused_case refused_cases[] = {
    // A minus sign with no letter and no --signed.
    {lat, "-34.5", worksheet,
     "LAT '-34.5' is negative: latitudes are north-positive (south 34.5S), or give --signed to "
     "read signed values as GIS tools write them"},
    {lng, "-118.25", worksheet,
     "LNG '-118.25' is negative: longitudes here are west-positive (118.25 or 118.25W; east "
     "118.25E), or give --signed to read them east-positive as GIS tools write them"},
    {lng, "- 118 15 00", worksheet,
     "LNG '- 118 15 00' is negative: longitudes here are west-positive (1181500 or 1181500W; "
     "east 1181500E), or give --signed to read them east-positive as GIS tools write them"},
    {lat, "-34°07'", worksheet,
     "LAT '-34°07'' is negative: latitudes are north-positive (south 34°07'S), or give --signed "
     "to read signed values as GIS tools write them"},
    {lat, "-0", worksheet,
     "LAT '-0' is negative: latitudes are north-positive (south 0S), or give --signed to read "
     "signed values as GIS tools write them"},
    // Letters of the other axis, two letters, a minus sign with a letter.
    {lat, "34W", worksheet, "LAT '34W' has W, a longitude's letter: a latitude takes N or S"},
    {lat, "E34", gis, "LAT 'E34' has E, a longitude's letter: a latitude takes N or S"},
    {lng, "118.25N", worksheet,
     "LNG '118.25N' has N, a latitude's letter: a longitude takes W or E"},
    {lng, "s118", worksheet, "LNG 's118' has S, a latitude's letter: a longitude takes W or E"},
    {lat, "N34S", worksheet, "LAT 'N34S' has two hemisphere letters"},
    {lat, "-34S", worksheet, "LAT '-34S' has both a minus sign and a hemisphere letter"},
    {lng, "W-118", gis, "LNG 'W-118' has both a minus sign and a hemisphere letter"},
    // Marks: minutes or seconds of 60 or more, decimals before the last part.
    {lat, "34°60'", worksheet, "LAT '34°60'' has minutes of 60 or more"},
    {lat, "34°07'60\"", worksheet, "LAT '34°07'60\"' has seconds of 60 or more"},
    {lat, "34:75:99", worksheet, "LAT '34:75:99' has minutes and seconds of 60 or more"},
    {lat, "34.5°07'", worksheet, "LAT '34.5°07'' has decimals before its last part"},
    {lat, "34:07.5:30", worksheet, "LAT '34:07.5:30' has decimals before its last part"},
    // Numbers: minutes or seconds of 60 or more in DDMMSS and DDMM.
    {lat, "346030", worksheet,
     "LAT '346030' reads as 34 60 30 (DDMMSS): minutes of 60 or more; for 35 00 30 write "
     "350030 or \"35 00 30\""},
    {lat, "340760", worksheet,
     "LAT '340760' reads as 34 07 60 (DDMMSS): seconds of 60 or more; for 34 08 00 write "
     "340800 or \"34 08 00\""},
    {lat, "347575.5", worksheet,
     "LAT '347575.5' reads as 34 75 75.5 (DDMMSS): minutes and seconds of 60 or more; for "
     "35 16 15.5 write 351615.5 or \"35 16 15.5\""},
    {lat, "34 60 30", worksheet,
     "LAT '34 60 30' reads as 34 60 30 (DDMMSS): minutes of 60 or more; for 35 00 30 write "
     "350030 or \"35 00 30\""},
    {lat, "006000", worksheet,
     "LAT '006000' reads as 0 60 00 (DDMMSS): minutes of 60 or more; for 1 00 00 write 010000 "
     "or \"01 00 00\""},
    {lat, "346030N", worksheet,
     "LAT '346030N' reads as 34 60 30 (DDMMSS): minutes of 60 or more; for 35 00 30 write "
     "350030N or \"35 00 30 N\""},
    {lat, "-346030", gis,
     "LAT '-346030' reads as 34 60 30 (DDMMSS): minutes of 60 or more; for 35 00 30 write "
     "-350030 or \"-35 00 30\""},
    {lng, "1799", worksheet,
     "LNG '1799' reads as 17 99 (DDMM): minutes of 60 or more; for 18 39 00 write 183900 or "
     "\"18 39 00\""},
    {lng, "181", worksheet,
     "LNG '181' reads as 1 81 (DDMM): minutes of 60 or more; for 2 21 00 write 022100 or "
     "\"02 21 00\""},
    {lng, "180.5", worksheet,
     "LNG '180.5' reads as 1 80.5 (DDMM): minutes of 60 or more; for 2 20 30 write 022030 or "
     "\"02 20 30\""},
    // A whole number from 1801 to 9999, less than a degree by the rules.
    {lat, "3407", worksheet,
     "LAT '3407' reads as 0 34 07 (DDMMSS); for 34 07 write 340700 or \"34 07 00\", for "
     "0 34 07 write 003407"},
    {lat, "34 07", worksheet,
     "LAT '34 07' reads as 0 34 07 (DDMMSS); for 34 07 write 340700 or \"34 07 00\", for "
     "0 34 07 write 003407"},
    {lat, "03407", worksheet,
     "LAT '03407' reads as 0 34 07 (DDMMSS); for 34 07 write 340700 or \"34 07 00\", for "
     "0 34 07 write 003407"},
    {lng, "1801", worksheet,
     "LNG '1801' reads as 0 18 01 (DDMMSS); for 18 01 write 180100 or \"18 01 00\", for "
     "0 18 01 write 001801"},
    {lng, "5959W", worksheet,
     "LNG '5959W' reads as 0 59 59 (DDMMSS); for 59 59 write 595900W or \"59 59 00 W\", for "
     "0 59 59 write 005959W"},
    {lng, "3.407e3", worksheet,
     "LNG '3.407e3' reads as 0 34 07 (DDMMSS); for 34 07 write 340700 or \"34 07 00\", for "
     "0 34 07 write 003407"},
    {lng, "-3407", gis,
     "LNG '-3407' reads as 0 34 07 (DDMMSS); for 34 07 write -340700 or \"-34 07 00\", for "
     "0 34 07 write -003407"},
    {lng, "9999", worksheet,
     "LNG '9999' reads as 0 99 99 (DDMMSS): minutes and seconds of 60 or more; for 1 40 39 "
     "write 014039 or \"01 40 39\""},
    // Beyond 90 degrees of latitude or 180 of longitude, in magnitude.
    {lat, "90.5", worksheet,
     "LAT '90.5' reads as 90 30 00 (decimal degrees), beyond the 90 degrees of a latitude"},
    {lat, "900001", worksheet,
     "LAT '900001' reads as 90 00 01 (DDMMSS), beyond the 90 degrees of a latitude"},
    {lat, "95°30'", worksheet,
     "LAT '95°30'' reads as 95 30 00, beyond the 90 degrees of a latitude"},
    {lat, "-91", gis,
     "LAT '-91' reads as 91 00 00 (decimal degrees), beyond the 90 degrees of a latitude"},
    {lat, "118S", worksheet,
     "LAT '118S' reads as 118 00 00 (decimal degrees), beyond the 90 degrees of a latitude"},
    {lng, "1800001", worksheet,
     "LNG '1800001' reads as 180 00 01 (DDMMSS), beyond the 180 degrees of a longitude"},
    {lng, "181°", worksheet,
     "LNG '181°' reads as 181 00 00, beyond the 180 degrees of a longitude"},
    {lng, "-180.0001", gis,
     "LNG '-180.0001' reads as 1 80.0001 (DDMM): minutes of 60 or more; for 2 20 00.006 write "
     "-022000.006 or \"-02 20 00.006\""},
    {lng, "1e300", worksheet,
     "LNG '1e300' reads as 1e+296 degrees (DDMMSS), beyond the 180 degrees of a longitude"},
    // Too large, however written.
    {lat, "1e999", worksheet, "LAT '1e999' is too large"},
    {lat, "1e999N", worksheet, "LAT '1e999N' is too large"},
    {lng, "-1e999", gis, "LNG '-1e999' is too large"},
    {lat, "1e309°", worksheet, nullptr},  // no exponent in marks: not an angle, below
    // Not an angle.
    {lat, "34N0530", worksheet, nullptr},
    {lat, "N", worksheet, nullptr},
    {lat, "34°07:30", worksheet, nullptr},
    {lat, "34:07:", worksheet, nullptr},
    {lat, "34::07", worksheet, nullptr},
    {lat, ":07", worksheet, nullptr},
    {lat, "34:07:30:01", worksheet, nullptr},
    {lat, "34'07°", worksheet, nullptr},
    {lat, "34°07'30\"15", worksheet, nullptr},
    {lat, "34°°", worksheet, nullptr},
    {lat, "°07'", worksheet, nullptr},
    {lat, "34° 07' 30\" N N", worksheet, nullptr},
    {lat, "3e1°", worksheet, nullptr},
    {lat, "34\u00ba", worksheet, nullptr},  // a masculine ordinal is no degree sign
    {lat, "+-34", worksheet, nullptr},
    {lat, "--34", worksheet, nullptr},
};

TEST(AngleForms, RefusalsSayWhy) {
    for (const refused_case& c : refused_cases) {
        cli::value_reading r = cli::read_value(c.field, c.typed, c.signs);
        // For a nullptr row the typed text goes in as it stands, so such a row must hold text that
        // messages show unescaped and uncut: valid UTF-8, no control characters, at most 40
        // characters.
        std::string message =
            c.message ? c.message
                      : std::string(c.field.name) + " '" + c.typed + "' " + not_an_angle;
        EXPECT_FALSE(r.ok) << c.typed;
        // The whole message is compared, so any change of wording in the reader must be made in
        // the table too.
        EXPECT_EQ(r.error, message) << c.typed;
    }
}

// Every whole number that the rules read as DDMMSS of less than one degree
// is refused, whether its minutes and seconds are below 60 or not; its
// neighbours are read.
TEST(AngleForms, WholeNumbersFrom1801To9999AreRefused) {
    // Below 1801 a whole number is DDMM or decimal degrees, and from 10000 on it holds at least
    // one whole degree; between them the leading digits are minutes, which is easily mistaken for
    // DDMM.
    for (int n = 1801; n <= 9999; ++n) {
        std::string typed = std::to_string(n);
        // The refusal does not depend on the axis, so both are tried; only the name in the message
        // differs.
        for (const field_spec* f : {&lat, &lng}) {
            cli::value_reading r = cli::read_value(*f, typed);
            EXPECT_FALSE(r.ok) << typed;
            // rfind with position 0 can match only at the start, so this tests a prefix. The rest
            // of the message varies: 3407 is offered two readings, 9999 a carried correction.
            EXPECT_EQ(r.error.rfind(std::string(f->name) + " '" + typed + "' reads as 0 ", 0), 0u)
                << r.error;
        }
        // Written as six digits, the same number is 0 degrees and its minutes.
        std::string six = std::string(6 - typed.size(), '0') + typed;
        // With n = 3407 the padded text is 003407, whose 34 minutes and 07 seconds are both below
        // 60, so it is accepted. With n = 1860 it is 001860, whose 60 seconds are refused. No
        // range limit can interfere, since the degrees are 0.
        bool valid_parts = n % 100 < 60 && n / 100 % 100 < 60;
        EXPECT_EQ(cli::read_value(lng, six).ok, valid_parts) << six;
    }
    // The neighbours on both sides: 1800 is still DDMM, 18 00, and 10000 is already 1 00 00.
    // 1801.5 lies inside the range but is not a whole number, so it is read as 0 18 01.5.
    EXPECT_NEAR(cli::read_value(lat, "1800").value, 18, 1e-12);
    EXPECT_NEAR(cli::read_value(lat, "10000").value, 1, 1e-12);
    EXPECT_NEAR(cli::read_value(lat, "1801.5").value, 18 / 60.0 + 1.5 / 3600, 1e-12);
}

// The last argument is the largest distance accepted, in centimetres, and it appears in the range
// message. Letters and marks that an angle may carry make a distance unreadable.
TEST(AngleForms, DistancesStayPlainNumbers) {
    EXPECT_TRUE(cli::read_value(up, "12.5", worksheet, 99.99).ok);
    EXPECT_EQ(cli::read_value(up, "12.5N", worksheet, 99.99).error,
              "UP '12.5N' is not a distance in cm");
    EXPECT_EQ(cli::read_value(up, "12°", worksheet, 99.99).error,
              "UP '12°' is not a distance in cm");
    // Signed reading concerns angles only: -1 is a well-formed number here, so it fails on range
    // and not on form.
    EXPECT_EQ(cli::read_value(up, "-1", gis, 99.99).error,
              "UP '-1' is out of range (0 to 99.99 cm)");
    // A number too large for a double gets its own message instead of the range message.
    EXPECT_EQ(cli::read_value(up, "1e999", worksheet, 99.99).error, "UP '1e999' is too large");
    cli::value_reading tiny = cli::read_value(up, "1e-999", worksheet, 99.99);
    EXPECT_TRUE(tiny.ok);
    // Underflow is no error: the value becomes exactly 0, which is within the range.
    EXPECT_EQ(tiny.value, 0);
}

// A huge exponent on a tiny mantissa, or a tiny one on a huge mantissa: the
// order of magnitude counts the exponent in full.
TEST(AngleForms, NumbersBeyondADoublesRangeHoweverWritten) {
    // Long enough that the zeros shift the magnitude by 100000 powers of ten, far beyond what a
    // double's own exponent can hold.
    const std::string zeros(100000, '0');
    const std::string huge = "0." + zeros + "1e1000000";  // about 1e899999
    const std::string tiny = "1" + zeros + "e-1000000";   // about 1e-900000
    // Starts at a value no case expects, so the zero checked below must have been written by
    // read_number.
    double v = -1;
    EXPECT_FALSE(cli::read_number(huge, v));
    EXPECT_FALSE(cli::read_number("-" + huge, v));
    // This exponent does not fit even a 64-bit integer, so reading it must not wrap round to a
    // small or negative one.
    EXPECT_FALSE(cli::read_number("1e99999999999999999999999", v));
    // The largest double is about 1.798e308, so 1.8e308 is just over it and 1.7e308, below, just
    // under.
    EXPECT_FALSE(cli::read_number("1.8e308", v));
    // Equal to 1.8e308: neither the exponent alone nor the mantissa alone decides, only the two
    // together.
    EXPECT_FALSE(cli::read_number("0.00018e312", v));
    ASSERT_TRUE(cli::read_number(tiny, v));
    EXPECT_EQ(v, 0);
    // The 100000 zeros after the point make this 0.34125 times 10 to the -100000; the exponent of
    // 100002 brings it back to 34.125. An exponent judged or capped by itself would refuse it.
    ASSERT_TRUE(cli::read_number("0." + zeros + "34125e100002", v));
    EXPECT_DOUBLE_EQ(v, 34.125);
    // The mirror case: 34125 times 10 to the 100000, times 10 to the -100003, is 34125/1000 =
    // 34.125.
    ASSERT_TRUE(cli::read_number("34125" + zeros + "e-100003", v));
    EXPECT_DOUBLE_EQ(v, 34.125);
    ASSERT_TRUE(cli::read_number("1.7e308", v));
    EXPECT_EQ(v, 1.7e308);
    // A zero mantissa stays zero under any exponent, so this must not be called too large.
    ASSERT_TRUE(cli::read_number("0e999999999", v));
    EXPECT_EQ(v, 0);

    // Messages show at most 40 characters of a value: the 0 and the point take two, leaving 38
    // zeros before the dots.
    const std::string shown = "'0." + std::string(38, '0') + "...'";
    EXPECT_EQ(cli::read_value(lat, huge).error, "LAT " + shown + " is too large");
    // The letter is taken off before the number is judged, so the fault reported is the size; the
    // W itself lies beyond the cut.
    EXPECT_EQ(cli::read_value(lng, huge + "W").error, "LNG " + shown + " is too large");
    EXPECT_EQ(cli::read_value(up, huge, worksheet, 99.99).error, "UP " + shown + " is too large");
    cli::value_reading r = cli::read_value(lat, tiny);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, 0);
}

// Both members are std::string and not const char*, because one row has a null byte inside its
// text.
struct quoted_case {
    std::string typed;
    std::string shown;
};

// Two literals are split on purpose: joined, \0 and 5 would be one octal escape, and \x9b would
// swallow the 31 after it as further hex digits. The null row gives its length, 4, since the text
// would otherwise end at the null. The cut counts characters typed, not bytes or characters shown:
// after 39 digits a two-byte degree sign fits whole as the 40th, and so does an escape byte
// although it is shown as four characters.
const quoted_case quoted_cases[] = {
    {"34.125", "'34.125'"},
    {"", "''"},
    {"34°07′30″", "'34°07′30″'"},
    {"34\x1b[31m", "'34\\x1b[31m'"},
    {"34\t", "'34\\x09'"},
    {"a\nb\r", "'a\\x0ab\\x0d'"},
    {std::string("34\0"
                 "5",
                 4),
     "'34\\x005'"},
    {"\x7f", "'\\x7f'"},
    {"\xc2\x9b"
     "31m",
     "'\\xc2\\x9b31m'"},                             // U+009B, a C1 control
    {"\xc2\xa0", "'\xc2\xa0'"},                      // U+00A0 is no control
    {"34\xff", "'34\\xff'"},                         // not UTF-8
    {"34\xb0", "'34\\xb0'"},                         // a Latin-1 degree sign
    {"\xc0\xb0", "'\\xc0\\xb0'"},                    // an overlong form
    {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},           // a surrogate
    {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},  // beyond U+10FFFF
    {"\xe2\x80", "'\\xe2\\x80'"},                    // cut short
    {"\xf0\x9f\x93\xa1", "'\xf0\x9f\x93\xa1'"},      // U+1F4E1, four bytes
    {std::string(40, '7'), "'" + std::string(40, '7') + "'"},
    {std::string(41, '7'), "'" + std::string(40, '7') + "...'"},
    {"1234567890123456789012345678901234567890123456789",
     "'1234567890123456789012345678901234567890...'"},
    {std::string(39, '1') + "°°", "'" + std::string(39, '1') + "°...'"},  // whole characters
    {std::string(39, '1') + "\x1b\x1b", "'" + std::string(39, '1') + "\\x1b...'"},
};

TEST(QuotedValues, ControlsAndInvalidBytesEscapedLongTextsCut) {
    // The label on failure is the escaped form, so a failing row sends no raw control bytes to the
    // terminal.
    for (const quoted_case& c : quoted_cases) EXPECT_EQ(cli::quoted(c.typed), c.shown) << c.shown;
}

TEST(QuotedValues, MessagesQuoteTheValueSafely) {
    // Printed raw, this sequence would clear the reader's terminal; in the message it must appear
    // as visible text.
    EXPECT_EQ(cli::read_value(lat, "34\x1b[2J").error,
              std::string("LAT '34\\x1b[2J' ") + not_an_angle);
    EXPECT_EQ(cli::read_value(lat, "3\xff").error, std::string("LAT '3\\xff' ") + not_an_angle);
    // The degree sign is two bytes of valid UTF-8 and must come through unescaped.
    EXPECT_EQ(cli::read_value(lat, "95°").error,
              "LAT '95°' reads as 95 00 00, beyond the 90 degrees of a latitude");
    EXPECT_EQ(cli::read_value(up, "1\x07", worksheet, 99.99).error,
              "UP '1\\x07' is not a distance in cm");
    // The value is 51 characters with its minus sign. The quoted value keeps the sign and 39
    // digits, while the suggested form drops the sign and so shows 40 digits; the S comes after
    // the dots. The missing hemisphere is reported before the size of the number is looked at.
    std::string long_negative = "-" + std::string(50, '1');
    EXPECT_EQ(cli::read_value(lat, long_negative).error,
              "LAT '-" + std::string(39, '1') +
                  "...' is negative: latitudes are north-positive (south " + std::string(40, '1') +
                  "...S), or give --signed to read signed values as GIS tools write them");
}

// The question is whether a text has the form of a value, not whether the value is acceptable:
// 346030, 3407, 95, N34S and 1e999 all count, although reading them as a latitude is refused. A
// caller can then report a bad value as such instead of taking it for a name.
TEST(ReadsAsValue, NumbersAndAnglesInAnyFormButNotNames) {
    for (const char* yes :
         {"34",        "-34.5",      "+340530",  ".5",      "3.4e1",    "34 07 30",
          "34°07′30″", "34°07'30\"", "34:07:30", "N340730", "118.25W",  "w 118 15 00",
          "34.125s",   "E1",         "34e",      "1e999",   "346030",   "3407",
          "95",        "N34S",       "-34S",     "34°60'",  "34.5°07'", "30\""})
        EXPECT_TRUE(cli::reads_as_value(yes)) << yes;
    // Letters and marks without a digit are names or noise. inf, nan and 0x22 are here because the
    // C library's strtod accepts them as numbers, so relying on it alone would let them through.
    for (const char* no :
         {"",      " ",   "se_lat", "SE_LNG", "SE lat", "name",  "lat",     "lng",
          "N",     "S",   "E",      "W",      "NE",     "north", "West",    "over",
          "up_cm", "d",   "°",      "'",      "\"",     ":",     "34N0530", "34e+",
          "inf",   "nan", "0x22",   "1,5",    "34:07:", "1st",   "-",       "--tick"})
        EXPECT_FALSE(cli::reads_as_value(no)) << no;
    // Kept out of the loop because a const char* would end at the null. A test that stopped there
    // would see just 34 and say yes.
    EXPECT_FALSE(cli::reads_as_value(std::string("34\0", 3)));
}

// --- Through the command line.

using run_result = test::cli_result;

run_result run(const std::vector<std::string>& args) { return test::run_cli(args); }

// Without a newline find gives npos, and substr then returns the whole text.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(AngleFormsCli, PlotTakesEveryFormAndSignedValues) {
    // Each row gives the SE corner, latitude then longitude, followed by the location, here 2'30"
    // north and 4'30" west of it. The signed rows write west as negative, and the last one mixes
    // in letters, which keep their own meaning.
    const std::vector<std::vector<std::string>> same_site = {
        {"plot", "340730", "1181500", "341000", "1181930"},
        {"plot", "34°07'30\"N", "118°15'00\"W", "34°10′N", "W118:19:30"},
        {"plot", "N 34 07 30", "118.25 w", "34:10", "118d19'30\""},
        {"plot", "--signed", "34.125", "-118.25", "34:10", "-118:19:30"},
        {"plot", "--signed", "340730", "-1181500", "341000N", "1181930W"},
    };
    for (const auto& args : same_site) {
        run_result r = run(args);
        EXPECT_EQ(r.status, 0) << args[1] << ": " << r.err;
        // The output is compared as a whole, up and over with the final newline, so nothing else
        // may be printed on standard output.
        EXPECT_EQ(r.out, "19.26 28.82\n") << args[1];
    }
    // The same site with a signed longitude but without --signed: it must fail with status 2, not
    // be plotted east of Greenwich.
    run_result r = run({"plot", "340730", "-1181500", "341000", "1181930"});
    EXPECT_EQ(r.status, 2);
    // Only the first line of the error output is compared. The name in it is the argument's,
    // SE_LNG, not the LNG used by the tests above.
    EXPECT_EQ(first_line(r.err),
              "quadfix: SE_LNG '-1181500' is negative: longitudes here are west-positive (1181500 "
              "or 1181500W; east 1181500E), or give --signed to read them east-positive as GIS "
              "tools write them");
    // The size command refuses the ambiguous four-digit form too, and names its own argument,
    // SE_LAT.
    r = run({"size", "3407", "118"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(first_line(r.err),
              "quadfix: SE_LAT '3407' reads as 0 34 07 (DDMMSS); for 34 07 write 340700 or "
              "\"34 07 00\", for 0 34 07 write 003407");
}

}  // namespace
