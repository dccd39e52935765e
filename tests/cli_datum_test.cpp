// The command line's datum conversions: plot, find and corner between a
// map's datum and the points', the datum command, their refusals, and a
// converter that cannot convert at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_run.h"
#include "datum/proj_converter.h"
#include "site_cases.h"

namespace {

using test::cli_result;
using test::site_case;

struct DatumCommandLine : ::testing::Test {
    // The fixture owns the converter, and googletest builds a fixture anew for each test. run
    // lends out the bare pointer for the length of one call.
    std::unique_ptr<datum_converter> proj = proj_datum_converter();
    cli_result run(const std::vector<std::string>& args, const std::string& input = "") {
        return test::run_cli(args, input, proj.get());
    }
};

// Shared by cases that ask for this point in this direction. The longitude typed as 150 has no
// letter and is read as west.
const char* const no_transformation_at_sea =
    "quadfix: no transformation of known accuracy from NAD 27 to NAD 83 covers 10.000000 N "
    "150.000000 W\n";

// In this area NAD 83 longitudes are about 3" further west than NAD 27 ones, so 118 15 02 becomes
// a point just east of 118 15 00 and falls on the sheet that starts at 118 07 30. In the find
// case, the reading's 18 m and the conversion's 11 m combine as the root of their squares, about
// 21 m and not 29. The last case names the datums the other way round, because plot converts the
// location into the map's datum.
const site_case one_site[] = {
    {"plot: a NAD 83 location on a NAD 27 sheet",
     {"plot", "--map-datum", "NAD27", "--datum", "NAD83", "340730", "1181500", "341000", "1181930"},
     0,
     "19.26 28.48\n",
     ""},
    {"plot: the same datum twice converts nothing",
     {"plot", "--map-datum", "nad27", "--datum", "NAD27", "340730", "1181500", "341000", "1181930"},
     0,
     "19.26 28.82\n",
     ""},
    {"find: the point in NAD 83, its uncertainty with the conversion's 11 m",
     {"find", "--uncertainty", "--map-datum", "NAD27", "--datum", "NAD83", "340730", "1181500",
      "28.82", "19.26"},
     0,
     "34 10 00 118 19 33 \u00B1"
     "21 m\n",
     ""},
    {"corner: 2\" west of a NAD 83 grid line is east of it in NAD 27, on the next sheet",
     {"corner", "--map-datum", "NAD27", "--datum", "NAD83", "34.2", "118 15 02"},
     0,
     "34 07 30 118 07 30\n",
     ""},
    {"datum: one point",
     {"datum", "--from", "NAD27", "--to", "NAD83", "340730", "1181500"},
     0,
     "34 07 30 118 15 03 \u00B1"
     "11 m\n",
     ""},
    {"datum: decimal degrees",
     {"datum", "--from", "NAD27", "--to", "WGS84", "--decimal", "34.125", "118.25"},
     0,
     "34.125006 -118.250892 \u00B1"
     "7 m\n",
     ""},
    {"datum: no transformation of known accuracy",
     {"datum", "--from", "NAD27", "--to", "NAD83", "10", "150"},
     1,
     "",
     no_transformation_at_sea},
    {"plot: the location from its datum into the map's",
     {"plot", "--map-datum", "NAD27", "--datum", "NAD83", "10", "150", "10", "150"},
     1,
     "",
     "quadfix: no transformation of known accuracy from NAD 83 to NAD 27 covers 10.000000 N "
     "150.000000 W\n"},
};

TEST_F(DatumCommandLine, OneSite) { test::expect_sites(one_site, proj.get()); }

// B has no transformation, yet C after it is still converted. The accuracy is given row by row, 11
// m for A and 14 m for C, since it depends on the place.
TEST_F(DatumCommandLine, ARowThatCannotBeConvertedFailsAndTheRunGoesOn) {
    cli_result r = run({"datum", "--from", "NAD27", "--to", "NAD83"},
                       "name,lat,lng\nA,34.2,118.3\nB,10,150\nC,40,75\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "name,lat,lng,datum_lat,datum_lng,accuracy_m,error\n"
              "A,34.2,118.3,34 12 00,118 18 03,11,\n"
              "B,10,150,,,,no transformation of known accuracy from NAD 27 to NAD 83 covers "
              "10.000000 N 150.000000 W\n"
              "C,40,75,40 00 00,74 59 59,14,\n");
}

// Each of these is refused for its options alone with status 2, unlike a point that cannot be
// converted, which gives 1.
const site_case refused[] = {
    {"--datum without the map's",
     {"plot", "--datum", "NAD83", "340730", "1181500", "341000", "1181930"},
     2,
     "",
     "quadfix: --datum needs --map-datum, the map's datum to convert into\n"},
    {"datum without --to",
     {"datum", "--from", "NAD27", "34", "118"},
     2,
     "",
     "quadfix: datum needs --from and --to, the datums to convert between\n"},
    {"a datum that is none of the three",
     {"find", "--map-datum", "ED50", "340730", "1181500", "1", "1"},
     2,
     "",
     "quadfix: --map-datum 'ED50' is not a datum (NAD27, NAD83 or WGS84)\n"},
    {"size has no datum",
     {"size", "--map-datum", "NAD27", "340730", "1181500"},
     2,
     "",
     "quadfix: unknown option '--map-datum' for size\n"},
};

TEST_F(DatumCommandLine, OptionsThatCannotWorkAreRefused) {
    for (const site_case& c : refused) {
        cli_result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.out, c.out) << c.what;
        // Only the first line of the message is compared, so text that follows it may change
        // freely. If there were no line end, find would give npos, npos + 1 wraps to 0, and the
        // empty string would fail the check.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.err) << c.what;
    }
}

TEST(DatumProgram, WithoutAConverterAConversionIsLeftToTheDatumProgramUntouched) {
    cli_result r =
        test::run_cli({"datum", "--from", "NAD27", "--to", "NAD83"}, "lat,lng\n34,118\n");
    // Both outputs must be empty: whoever sees this status can run the same command elsewhere
    // without finding half a result already written.
    EXPECT_EQ(r.status, cli::needs_datum_program);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    r = test::run_cli({"plot", "--map-datum", "NAD27", "--datum", "NAD83", "1", "2", "3", "4"});
    EXPECT_EQ(r.status, cli::needs_datum_program);
    // The map's datum alone converts nothing, and needs no converter.
    r = test::run_cli({"plot", "--map-datum", "NAD27", "340730", "1181500", "341000", "1181930"});
    // The distances are the same for a NAD 27 and a NAD 83 sheet, as long as the location is in
    // the sheet's own datum.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "19.26 28.82\n");
    r = test::run_cli({"plot", "--map-datum", "NAD83", "340730", "1181500", "341000", "1181930"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "19.26 28.82\n");
}

// A converter whose database is missing.
struct no_database : datum_converter {
    // Counts the calls, so that the test can tell a run that stopped from one that went on to ask
    // for the next row.
    int asked = 0;
    datum_conversion convert(datum, datum, double, double) override {
        ++asked;
        // The status says that no conversion can be made at all, as opposed to this one point
        // having none. The run must therefore end instead of failing row by row.
        return {conversion_status::unavailable, 0, 0, 0,
                "the datum conversions cannot be made: no proj.db"};
    }
};

TEST(DatumProgram, NoDatabaseStopsTheRunWithStatus3AndNoFigure) {
    no_database missing;
    cli_result r =
        test::run_cli({"datum", "--from", "NAD27", "--to", "NAD83", "34", "118"}, "", &missing);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quadfix: the datum conversions cannot be made: no proj.db\n");

    // Both rows are good and identical, so nothing in the second could explain why it is missing
    // from the output.
    r = test::run_cli({"plot", "--map-datum", "NAD27", "--datum", "WGS84"},
                      "se_lat,se_lng,lat,lng\n340730,1181500,341000,1181930\n340730,1181500,341000,"
                      "1181930\n",
                      &missing);
    EXPECT_EQ(r.status, 3);
    // The header was already written when the first row asked for a conversion. No row follows it,
    // not even one with a reason.
    EXPECT_EQ(r.out, "se_lat,se_lng,lat,lng,up_cm,over_cm,error\n");
    EXPECT_EQ(r.err, "quadfix: the datum conversions cannot be made: no proj.db\n");
    // The same object serves both runs, so the count adds up. A 3 would mean that the second row
    // had been tried.
    EXPECT_EQ(missing.asked, 2) << "one ask for the one-site run, one for the first row";
}

}  // namespace
