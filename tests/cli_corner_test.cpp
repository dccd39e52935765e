// The command line's corner command and find's uncertainty, one site at a
// time and over CSV lists piped from one command into the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "site_cases.h"

namespace {

using test::cli_result;
using test::run_cli;
using test::site_case;

// The corner is the nearest grid crossing to the south and east. On a 7.5' sheet 34.13 is 34 07
// 48, which goes down to 34 07 30, and 118.26 W is 118 15 36, which goes down to 118 15 00. With
// --tick the step is 2.5'. In the south and the east the figures grow instead: 34.2S lies above 34
// 15 00 S. A "--" lets a value that starts with a minus sign follow the options.
const site_case corner_cases[] = {
    {"a 7.5' sheet", {"corner", "34.13", "118.26"}, 0, "34 07 30 118 15 00\n"},
    {"its tick quadrant", {"corner", "--tick", "34.1667", "118.325"}, 0, "34 10 00 118 17 30\n"},
    {"a point on the north and west edges: the sheet to the NW",
     {"corner", "341500", "1182230"},
     0,
     "34 15 00 118 22 30\n"},
    {"map 5: whole half-degrees and whole degrees",
     {"corner", "--map", "5", "34 44 00", "118 36 00"},
     0,
     "34 30 00 118 00 00\n"},
    {"map 6: whole degrees and even degrees",
     {"corner", "--map=6", "34.7", "119.6"},
     0,
     "34 00 00 118 00 00\n"},
    {"south and east: hemisphere letters",
     {"corner", "34.2S", "118.3E"},
     0,
     "34 15 00 S 118 22 30 E\n"},
    {"--signed: the longitude always lettered",
     {"corner", "--signed", "--", "34.2", "-118.3"},
     0,
     "34 07 30 118 15 00 W\n"},
    {"--signed east", {"corner", "--signed", "34.2", "118.3"}, 0, "34 07 30 118 22 30 E\n"},
    {"a latitude past 90 is refused", {"corner", "95", "118"}, 2, ""},
    {"map 4 has no grid", {"corner", "--map", "4", "34.2", "118.3"}, 2, ""},
    {"nor its ticks", {"corner", "--map", "4", "--tick", "34.2", "118.3"}, 2, ""},
    {"corner takes no --precision", {"corner", "--precision", "2", "34.2", "118.3"}, 2, ""},
    {"nor --decimal", {"corner", "--decimal", "34.2", "118.3"}, 2, ""},
    {"nor --uncertainty", {"corner", "--uncertainty", "34.2", "118.3"}, 2, ""},
    {"one value missing", {"corner", "34.2"}, 2, ""},
};

TEST(CornerCommand, OneSite) {
    for (const site_case& c : corner_cases) {
        cli_result r = run_cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.what;
        // A failure must say something on standard error, and a success must leave it empty.
        EXPECT_EQ(r.err.empty(), c.status == 0) << c.what;
    }
}

TEST(CornerCommand, Map4IsRefusedWithItsReasonBeforeAnyRowIsRead) {
    // The row given is a good one, so the refusal comes from the map type alone. The empty output
    // shows that not even a header was written.
    cli_result r = run_cli({"corner", "--map", "4"}, "lat,lng\n34.2,118.3\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "quadfix: map 4's sheets lie on no regular grid of latitude and longitude, so "
              "corner cannot find their SE corners: read the corner off the map\n");
}

// What corner prints goes back into plot, which finds the point on the
// map, whichever hemisphere and sign convention.
TEST(CornerCommand, ItsCornerTakenByPlotHoldsThePoint) {
    // The sites cover unlettered angles, hemisphere letters, signed values on both sides of
    // Greenwich, and a longitude lying exactly on a grid line.
    const struct {
        std::vector<std::string> options;
        std::string lat, lng;
    } sites[] = {
        {{}, "341000", "1181930"},       {{"--tick"}, "341000", "1181930"},
        {{}, "34.2S", "118.3E"},         {{"--signed"}, "-34.2", "-118.3"},
        {{"--signed"}, "34.2", "118.3"}, {{"--map", "6", "--tick"}, "44 59 59", "100 00 00"},
    };
    for (const auto& s : sites) {
        std::vector<std::string> corner{"corner"}, plot{"plot"};
        // Both commands get the same options. With a different map, tick or sign setting, plot
        // would read the corner against another grid or convention.
        corner.insert(corner.end(), s.options.begin(), s.options.end());
        plot.insert(plot.end(), s.options.begin(), s.options.end());
        // The "--" keeps -34.2 from being taken for an option.
        corner.insert(corner.end(), {"--", s.lat, s.lng});
        cli_result c = run_cli(corner);
        // The parsing below needs a full line of output, so a failed corner run ends the test
        // here.
        ASSERT_EQ(c.status, 0) << s.lat << " " << c.err;
        // "34 07 30 118 15 00 W": the corner's two angles, letters and all.
        std::string figures = c.out.substr(0, c.out.size() - 1);
        // The third blank ends the latitude's three figures. In "34 07 30 118 15 00" it is at
        // index 8, and a digit follows.
        std::size_t split = figures.find(' ', figures.find(' ', figures.find(' ') + 1) + 1);
        // With a letter, as in "34 15 00 S 118 22 30 E", the split moves from index 8 to 10, the
        // blank after the S, so that the letter stays with the latitude.
        if (figures[split + 1] == 'N' || figures[split + 1] == 'S') split += 2;
        plot.insert(plot.end(),
                    {"--", figures.substr(0, split), figures.substr(split + 1), s.lat, s.lng});
        cli_result p = run_cli(plot);
        // Success is enough here: plot fails with a nonzero status when the point is not on the
        // map or not in the tick quadrant.
        EXPECT_EQ(p.status, 0) << s.lat << " from " << figures << ": " << p.err;
    }
}

// --ruler takes millimetres and turns the uncertainty on by itself. At 0 the reading adds nothing,
// and what is left is the map's own share, 127 m on map 6. A value outside 0 to 10, or one that is
// no number, is refused with status 2. The last case is a failure of the site, so its status is 1:
// 48.5 cm over is past the sheet's width of 48.01 cm.
const site_case uncertainty_cases[] = {
    {"map 1 at the default reading",
     {"find", "--uncertainty", "340730", "1181500", "28.82", "19.26"},
     0,
     "34 10 00 118 19 30 \u00B1"
     "18 m\n"},
    {"with --decimal",
     {"find", "--uncertainty", "--decimal", "340730", "1181500", "28.82", "19.26"},
     0,
     "34.166672 -118.325033 \u00B1"
     "18 m\n"},
    {"--ruler gives it: the standard alone on map 6",
     {"find", "--map", "6", "--ruler", "0", "340000", "1180000", "10", "10"},
     0,
     "34 13 31 118 16 20 \u00B1"
     "127 m\n"},
    {"map 7, a finer reading",
     {"find", "--map", "7", "--ruler=0.25", "340730", "1181500", "10", "10"},
     0,
     "34 08 35 118 16 18 \u00B1"
     "12 m\n"},
    {"--ruler past 10 mm", {"find", "--ruler", "11", "340730", "1181500", "1", "1"}, 2, ""},
    {"--ruler negative", {"find", "--ruler", "-0.5", "340730", "1181500", "1", "1"}, 2, ""},
    {"--ruler not a number", {"find", "--ruler", "half", "340730", "1181500", "1", "1"}, 2, ""},
    {"only find takes it",
     {"plot", "--uncertainty", "340730", "1181500", "341000", "1181930"},
     2,
     ""},
    {"no uncertainty for a point off the map",
     {"find", "--uncertainty", "340730", "1181500", "48.5", "1"},
     1,
     ""},
};

TEST(FindUncertaintyOption, OneSite) {
    for (const site_case& c : uncertainty_cases) {
        cli_result r = run_cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.what;
    }
}

TEST(FindUncertaintyOption, EachMapType) {
    // Indexed by map number less one. Map 4 is here although corner refuses it, since find is
    // given the corner and needs no grid.
    const char* shown[] = {"18", "18", "45", "107", "72", "179", "15"};
    for (int n = 1; n <= 7; ++n) {
        cli_result r = run_cli({"find", "--uncertainty", "--map", std::to_string(n), "--decimal",
                                "340000", "1180000", "1", "1"});
        ASSERT_EQ(r.status, 0) << n << r.err;
        // --decimal makes each angle a single word, so what follows the second blank is the
        // uncertainty. With degrees, minutes and seconds the blanks inside the angles would break
        // this.
        EXPECT_EQ(r.out.substr(r.out.find(' ', r.out.find(' ') + 1) + 1),
                  std::string("\u00B1") + shown[n - 1] + " m\n")
            << "map " << n;
    }
}

// Two ordinary sites, one whose latitude is refused, and one lying exactly on a tick corner, whose
// distances must both be 0.
const char sites[] =
    "name,lat,lng\n"
    "KABC,34 10 00,118 19 30\n"
    "KXYZ,34 12 30,118 16 00\n"
    "BAD,95,118\n"
    "EDGE,34 10 00,118 17 30\n";

// Each command reads the text the one before it wrote, so the column names one writes must be
// names the next one knows.
TEST(CornerPipeline, CornerThenPlotGivesEveryDistanceWithOneErrorColumn) {
    cli_result corners = run_cli({"corner", "--tick"}, sites);
    EXPECT_EQ(corners.status, 1);
    // The failed row keeps its place and its width, with the corner columns empty, so the rows
    // after it still line up.
    EXPECT_EQ(corners.out,
              "name,lat,lng,se_lat,se_lng,error\n"
              "KABC,34 10 00,118 19 30,34 10 00,118 17 30,\n"
              "KXYZ,34 12 30,118 16 00,34 12 30,118 15 00,\n"
              "BAD,95,118,,,\"LAT '95' reads as 95 00 00 (decimal degrees), beyond the 90 "
              "degrees of a latitude\"\n"
              "EDGE,34 10 00,118 17 30,34 10 00,118 17 30,\n");
    EXPECT_EQ(corners.err,
              "quadfix: row 4: LAT '95' reads as 95 00 00 (decimal degrees), beyond the 90 "
              "degrees of a latitude\n");

    cli_result plotted = run_cli({"plot", "--tick"}, corners.out);
    EXPECT_EQ(plotted.status, 1);
    // The incoming error column is not joined by a second one: it moves to the end, behind the new
    // distances. KABC is 2' west of its corner and KXYZ 1', which gives 12.81 cm and about half of
    // it.
    EXPECT_EQ(plotted.out,
              "name,lat,lng,se_lat,se_lng,up_cm,over_cm,error\n"
              "KABC,34 10 00,118 19 30,34 10 00,118 17 30,0.00,12.81,\n"
              "KXYZ,34 12 30,118 16 00,34 12 30,118 15 00,0.00,6.40,\n"
              "BAD,95,118,,,,,\"LAT '95' reads as 95 00 00 (decimal degrees), beyond the 90 "
              "degrees of a latitude\"\n"
              "EDGE,34 10 00,118 17 30,34 10 00,118 17 30,0.00,0.00,\n");
    // The status is still 1, so a script sees the failure at each stage even though the message is
    // not repeated.
    EXPECT_EQ(plotted.err, "") << "the failed row was said once, by corner";

    // And back: find reads plot's columns and gives each site again.
    cli_result found = run_cli({"find", "--tick", "--uncertainty"}, plotted.out);
    EXPECT_EQ(found.status, 1);
    // lat and lng are result columns of find, so the old ones go and new ones are written after
    // the distances. For BAD they are left empty, and the first reason is carried through.
    EXPECT_EQ(found.out,
              "name,se_lat,se_lng,up_cm,over_cm,lat,lng,uncertainty_m,error\n"
              "KABC,34 10 00,118 17 30,0.00,12.81,34 10 00,118 19 30,18,\n"
              "KXYZ,34 12 30,118 15 00,0.00,6.40,34 12 30,118 16 00,18,\n"
              "BAD,,,,,,,,\"LAT '95' reads as 95 00 00 (decimal degrees), beyond the 90 "
              "degrees of a latitude\"\n"
              "EDGE,34 10 00,118 17 30,0.00,0.00,34 10 00,118 17 30,18,\n");
}

TEST(CornerPipeline, RowsWithoutAHeaderGetOneSoThatPlotFindsTheColumns) {
    // The first row has three fields and no names. The two angles get the names plot looks for,
    // and the third is named by its position.
    cli_result corners = run_cli({"corner"}, "34.2;118.3;KABC\n\n34.13;118.26\n");
    EXPECT_EQ(corners.status, 0) << corners.err;
    // The blank line passes through as it is, and the shorter last row gets an empty third field,
    // so its corner falls under se_lat.
    EXPECT_EQ(corners.out,
              "lat;lng;column_3;se_lat;se_lng;error\n"
              "34.2;118.3;KABC;34 07 30;118 15 00;\n"
              "\n"
              "34.13;118.26;;34 07 30;118 15 00;\n");
    cli_result plotted = run_cli({"plot"}, corners.out);
    EXPECT_EQ(plotted.status, 0) << plotted.err;
    EXPECT_EQ(plotted.out,
              "lat;lng;column_3;se_lat;se_lng;up_cm;over_cm;error\n"
              "34.2;118.3;KABC;34 07 30;118 15 00;34.66;19.21;\n"
              "\n"
              "34.13;118.26;;34 07 30;118 15 00;2.31;3.84;\n");
}

// Like a one-site case, but with CSV input and the exact standard error.
struct own_columns_case {
    const char* what;
    std::vector<std::string> args;
    const char* in;
    int status;
    const char* out;
    const char* err;
};

// A result column already in the input is removed and written anew after the others, so the old 1
// and 2 cannot pass for new distances. The error column is found in capitals too, and a blank in
// it counts as empty. A reason already there keeps the row from being computed and makes the
// status 1, without a message. An old uncertainty_m is dropped even when no new one is asked for,
// since it belonged to other figures.
const own_columns_case own_columns[] = {
    {"results already there are written afresh, not twice",
     {"plot"},
     "up_cm,se_lat,se_lng,lat,lng,over_cm\n1,340730,1181500,341000,1181930,2\n",
     0,
     "se_lat,se_lng,lat,lng,up_cm,over_cm,error\n340730,1181500,341000,1181930,19.26,28.82,\n",
     ""},
    {"an empty error column: the row is computed",
     {"size"},
     "se_lat,ERROR,se_lng\n340730, ,1181500\n",
     0,
     "se_lat,se_lng,width_cm,height_cm,error\n340730,1181500,48.01,57.77,\n",
     ""},
    {"a filled one: the row stays failed, its reason kept, not said again",
     {"size"},
     "se_lat,se_lng,error\n340730,1181500,row failed upstream\n340730,1181500,\n",
     1,
     "se_lat,se_lng,width_cm,height_cm,error\n340730,1181500,,,row failed upstream\n"
     "340730,1181500,48.01,57.77,\n",
     ""},
    {"an uncertainty of an earlier run goes, even without --uncertainty",
     {"find"},
     "se_lat,se_lng,over,up,uncertainty_m\n340730,1181500,28.82,19.26,9\n",
     0,
     "se_lat,se_lng,over,up,lat,lng,error\n340730,1181500,28.82,19.26,34 10 00,118 19 30,\n",
     ""},
};

TEST(CsvOwnColumns, ResultAndErrorColumnsAreTheCommandsOwn) {
    for (const own_columns_case& c : own_columns) {
        cli_result r = run_cli(c.args, c.in);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.out, c.out) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
    }
}

}  // namespace
