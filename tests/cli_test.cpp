// The command-line front end, run through its own entry point: figures,
// sites with no figure, refused input, help and version, and CSV rows.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.h"
#include "cli/values.h"
#include "cli_run.h"

namespace {

using run_result = test::cli_result;

// Checks the exact text and exit status of the command line, mostly from tables of cases.
// Arguments and input text go in through the shared test helper, which returns the status and both
// output streams as strings. Commands given values print one line of figures or fail with a
// message; commands given none read CSV rows from the input and write them back with results. The
// last tests call the CSV reader, the CSV writer and the number check directly, without a run.
run_result run(const std::vector<std::string>& args, const std::string& input = "") {
    return test::run_cli(args, input);
}

// With no line break find gives npos, and substr then returns the whole text, so an empty string
// comes back empty.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// `out` is the whole of standard output, its line break included, and `what` names the case when a
// check fails, since all cases share one test.
struct figures_case {
    const char* what;
    std::vector<std::string> args;
    const char* out;
};

// Mind the order of the distances: plot prints UP before OVER, while find takes OVER before UP.
// The worked example goes both ways, plot giving 19.26 28.82 and find taking 28.82 19.26 back to
// the same point. --precision adds decimals to each format's usual number: with 1, centimetres go
// from two to three and seconds from none to one; with 2, decimal degrees go from six to eight.
// The last digits agree between formats: 34.16667238 degrees is 34 10 00.0206, as 0.16667238 times
// 3600 is 600.0206 seconds.
const figures_case figure_cases[] = {
    {"plot, worked example", {"plot", "340730", "1181500", "341000", "1181930"}, "19.26 28.82\n"},
    {"plot, DD MM SS and decimal degrees",
     {"plot", "34 07 30", "118.25", "34 10 00", "118 19 30"},
     "19.26 28.82\n"},
    {"plot, far corner of the map",
     {"plot", "340730", "1181500", "341500", "1182230"},
     "57.77 48.01\n"},
    {"plot, the corner itself: no leading blanks",
     {"plot", "340730", "1181500", "340730", "1181500"},
     "0.00 0.00\n"},
    {"plot, tick corner",
     {"plot", "--tick", "340730", "1181730", "340900", "1181900"},
     "11.55 9.61\n"},
    {"plot, an option among the values",
     {"plot", "340730", "1181730", "--tick", "340900", "1181900"},
     "11.55 9.61\n"},
    {"plot, map corner where the tick corner is off the map",
     {"plot", "340730", "1181500", "341100", "1181800"},
     "26.96 19.21\n"},
    {"plot, map 7",
     {"plot", "--map", "7", "340730", "1181500", "341000", "1181930"},
     "23.11 34.59\n"},
    {"find, worked example",
     {"find", "340730", "1181500", "28.82", "19.26"},
     "34 10 00 118 19 30\n"},
    {"find, tick corner",
     {"find", "--tick", "340730", "1181730", "9.61", "11.55"},
     "34 09 00 118 19 00\n"},
    {"find, the far corner measured as the map size shows it",
     {"find", "340730", "1181500", "48.01", "57.77"},
     "34 15 00 118 22 30\n"},
    {"find, the far corner of a tick quadrant",
     {"find", "--tick", "340730", "1181730", "16.01", "19.26"},
     "34 10 00 118 20 00\n"},
    {"find, seconds with one decimal",
     {"find", "--precision", "1", "340730", "1181500", "28.82", "19.26"},
     "34 10 00.0 118 19 30.1\n"},
    {"find, seconds with four decimals",
     {"find", "--precision=4", "340730", "1181500", "28.82", "19.26"},
     "34 10 00.0206 118 19 30.1195\n"},
    {"find, decimal degrees, north and east positive",
     {"find", "--decimal", "340730", "1181500", "28.82", "19.26"},
     "34.166672 -118.325033\n"},
    {"find, decimal degrees with two more decimals",
     {"find", "--decimal", "--precision", "2", "340730", "1181500", "28.82", "19.26"},
     "34.16667238 -118.32503318\n"},
    {"plot, centimetres with three decimals",
     {"plot", "--precision", "1", "340730", "1181500", "341000", "1181930"},
     "19.257 28.821\n"},
    {"size, centimetres with four decimals",
     {"size", "--precision", "2", "340730", "1181500"},
     "48.0121 57.7721\n"},
    {"find, exponent form and zero distances",
     {"find", "3.4125e1", "1181500", "0", "0"},
     "34 07 30 118 15 00\n"},
    {"find, a south latitude by its letter",
     {"find", "34.5S", "118", "0", "0"},
     "-34 -30 00 118 00 00\n"},
    {"find, --map=N and the tick corner",
     {"find", "--map=4", "--tick", "34", "118", "5", "5"},
     "34 04 03 118 04 52\n"},
    {"find, map 5 wider than 99.9 cm: OVER to its width",
     {"find", "--map", "5", "250000", "800000", "100.75", "0"},
     "25 00 00 81 00 00\n"},
    {"size, worked example", {"size", "340730", "1181500"}, "48.01 57.77\n"},
    {"size, map 3", {"size", "--map", "3", "34 00 00", "118"}, "36.90 44.37\n"},
    {"size, map 6", {"size", "--map", "6", "340000", "1180000"}, "73.47 44.37\n"},
    {"size, map 5 wider than 100 cm", {"size", "--map", "5", "20", "118"}, "104.48 55.35\n"},
};

// Status, output and an empty standard error are all checked, so a correct figure accompanied by a
// warning would fail too.
TEST(CliFigures, OneLineOfFiguresAsTheWorksheetShowsThem) {
    for (const figures_case& c : figure_cases) {
        run_result r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.what;
        // An exact comparison, which also pins the rounding, the single blank between figures and
        // the absence of leading blanks.
        EXPECT_EQ(r.out, c.out) << c.what;
        EXPECT_EQ(r.err, "") << c.what;
    }
}

// Status 1 means the input was valid but has no figure, and status 2 that the input or the usage
// was refused. The test also derives from the status whether the usage text must follow the
// message.
struct failure_case {
    const char* what;
    std::vector<std::string> args;
    int status;
    const char* message;  // the first line on standard error
};

const failure_case failure_cases[] = {
    // Valid input with no figure to give.
    {"north of the map",
     {"plot", "340730", "1181500", "341600", "1181930"},
     1,
     "quadfix: location not on map"},
    {"size at latitude 0",
     {"size", "0", "118"},
     1,
     "quadfix: no map size: the SE corner must lie north and west of 0"},
    {"size across the pole",
     {"size", "89.99", "118"},
     1,
     "quadfix: no map size: the map has no size on paper there"},
    {"find across the pole",
     {"find", "89.99", "118", "50", "50"},
     1,
     "quadfix: no point: the area has no size on paper"},
    {"find far past the width of an area near the pole",
     {"find", "--map", "6", "89.4962", "118", "99.9", "0"},
     1,
     "quadfix: point not on map"},
    // Values that are not wholly a number.
    {"a letter inside",
     {"plot", "34N0530", "118", "34", "118"},
     2,
     "quadfix: SE_LAT '34N0530' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"commas",
     {"plot", "34", "118,05,30", "34", "118"},
     2,
     "quadfix: SE_LNG '118,05,30' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"an E with no exponent is a hemisphere letter, a longitude's",
     {"plot", "34", "118", "34e", "118"},
     2,
     "quadfix: LAT '34e' has E, a longitude's letter: a latitude takes N or S"},
    {"two points",
     {"plot", "34", "118", "34", "118.05.30"},
     2,
     "quadfix: LNG '118.05.30' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"hexadecimal",
     {"size", "0x22", "118"},
     2,
     "quadfix: SE_LAT '0x22' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"infinity",
     {"size", "inf", "118"},
     2,
     "quadfix: SE_LAT 'inf' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"not a number",
     {"size", "34", "nan"},
     2,
     "quadfix: SE_LNG 'nan' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"a tab is not a blank",
     {"size", "34\t", "118"},
     2,
     "quadfix: SE_LAT '34\\x09' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"a negative value is no option, and is refused with the way to write it",
     {"find", "-34.5", "118", "0", "0"},
     2,
     "quadfix: SE_LAT '-34.5' is negative: latitudes are north-positive (south 34.5S), or give "
     "--signed to read signed values as GIS tools write them"},
    {"a lone sign",
     {"size", "-", "118"},
     2,
     "quadfix: SE_LAT '-' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"empty", {"size", "", "118"}, 2, "quadfix: SE_LAT is empty"},
    {"blanks only", {"size", "34", "   "}, 2, "quadfix: SE_LNG is empty"},
    {"overflowing", {"size", "1e999", "118"}, 2, "quadfix: SE_LAT '1e999' is too large"},
    {"distance with a comma",
     {"find", "34", "118", "12,5", "1"},
     2,
     "quadfix: OVER '12,5' is not a distance in cm"},
    // Distances outside the worksheet's ranges.
    {"OVER above 99.9",
     {"find", "34", "118", "99.91", "1"},
     2,
     "quadfix: OVER '99.91' is out of range (0 to 99.9 cm)"},
    {"find, past the north edge",
     {"find", "340730", "1181500", "10", "70"},
     1,
     "quadfix: point not on map"},
    {"find, the largest distances",
     {"find", "340730", "1181500", "99.9", "99.99"},
     1,
     "quadfix: point not on map"},
    {"find, a hundredth past the width the map size shows",
     {"find", "340730", "1181500", "48.02", "0"},
     1,
     "quadfix: point not on map"},
    {"find, past the tick quadrant",
     {"find", "--tick", "340730", "1181730", "16.02", "1"},
     1,
     "quadfix: point not in the tick quadrant"},
    {"find, past the width of map 5 where PLOT still measures",
     {"find", "--map", "5", "250000", "800000", "100.95", "0"},
     1,
     "quadfix: point not on map"},
    {"plot, on the map but outside the tick quadrant",
     {"plot", "--tick", "340730", "1181730", "341100", "1181800"},
     1,
     "quadfix: location not in the tick quadrant"},
    {"precision 5",
     {"find", "--precision", "5", "34", "118", "1", "1"},
     2,
     "quadfix: --precision '5' is not a number of decimals (0 to 4)"},
    {"decimal degrees are find's alone",
     {"plot", "--decimal", "34", "118", "34", "118"},
     2,
     "quadfix: unknown option '--decimal' for plot"},
    {"OVER past the south edge's width of a map wider than 99.9 cm",
     {"find", "--map", "5", "250000", "800000", "100.96", "0"},
     2,
     "quadfix: OVER '100.96' is out of range (0 to 100.95 cm)"},
    {"UP above 99.99",
     {"find", "34", "118", "1", "100"},
     2,
     "quadfix: UP '100' is out of range (0 to 99.99 cm)"},
    {"negative UP",
     {"find", "34", "118", "1", "-1"},
     2,
     "quadfix: UP '-1' is out of range (0 to 99.99 cm)"},
    {"overflowing distance",
     {"find", "34", "118", "1e999", "1"},
     2,
     "quadfix: OVER '1e999' is too large"},
    // Missing and extra values, options.
    {"a value missing", {"plot", "34", "118", "34"}, 2, "quadfix: missing LNG"},
    {"a value too many", {"size", "34", "118", "3"}, 2, "quadfix: extra value '3'"},
    {"map 8",
     {"plot", "--map", "8", "34", "118", "34", "118"},
     2,
     "quadfix: --map '8' is not a map number (1 to 7)"},
    {"map 0",
     {"size", "--map=0", "34", "118"},
     2,
     "quadfix: --map '0' is not a map number (1 to 7)"},
    {"map 1.0",
     {"size", "--map", "1.0", "34", "118"},
     2,
     "quadfix: --map '1.0' is not a map number (1 to 7)"},
    {"map with no number",
     {"size", "34", "118", "--map"},
     2,
     "quadfix: --map needs a map number (1 to 7)"},
    {"size takes no tick",
     {"size", "--tick", "34", "118"},
     2,
     "quadfix: unknown option '--tick' for size"},
    {"unknown option of a command",
     {"plot", "-x", "34", "118", "34", "118"},
     2,
     "quadfix: unknown option '-x' for plot"},
    {"after -- an option is a value",
     {"size", "--", "--tick", "118"},
     2,
     "quadfix: SE_LAT '--tick' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)"},
    {"unknown command", {"plt", "34", "118"}, 2, "quadfix: unknown command 'plt'"},
    {"unknown option", {"--frob"}, 2, "quadfix: unknown option '--frob'"},
};

// Goes through one table for both kinds of failure, so a new case needs only its status and first
// line; the rest of the checks follow from those.
TEST(CliFailures, MessageOnStandardErrorAndTheStatus) {
    for (const failure_case& c : failure_cases) {
        run_result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.what;
        // A failed command must leave standard output empty, so that a script reading it never
        // takes part of a result for a figure.
        EXPECT_EQ(r.out, "") << c.what;
        // Only the first line is compared, since for status 2 the usage text comes after it.
        EXPECT_EQ(first_line(r.err), c.message) << c.what;
        // A usage error shows the usage after its one line; no figure does not.
        bool usage = r.err.find("\nusage: quadfix") != std::string::npos;
        // The search text starts with a line break, so the usage counts only when it begins a line
        // after the message. A case with status 1 must not contain it at all.
        EXPECT_EQ(usage, c.status == 2) << c.what;
    }
}

TEST(CliHelp, HelpAndVersionOnStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        run_result r = run({help});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // Only these pieces of the help are pinned, not its full text. The three examples print
        // figures that the table of figures also expects, 19.26 28.82 among them, so a change in a
        // calculation must be carried into the help as well.
        for (const char* text :
             {"quadfix plot [--map N] [--tick] [OPTIONS] SE_LAT SE_LNG LAT LNG",
              "quadfix find [--map N] [--tick] [OPTIONS] SE_LAT SE_LNG OVER UP",
              "quadfix size [--map N] [OPTIONS] SE_LAT SE_LNG", "--signed", "--precision N",
              "--decimal", "--delimiter C", "3 a\nfailed read or write",
              "quadfix plot 340730 1181500 341000 1181930      prints 19.26 28.82",
              "quadfix find 340730 1181500 28.82 19.26         prints 34 10 00 "
              "118 19 30",
              "quadfix size --map 3 \"34 00 00\" 118             prints 36.90 "
              "44.37"})
            EXPECT_NE(r.out.find(text), std::string::npos) << help << ": " << text;
    }
    // --help after a command gives the general text, not a shorter one for that command.
    EXPECT_EQ(run({"find", "--help"}).out, run({"--help"}).out);

    run_result v = run({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.err, "");
    // rfind with position 0 can match only at the start, which makes this a prefix test: any 1.x
    // version passes.
    EXPECT_EQ(v.out.rfind("quadfix 1.", 0), 0u) << v.out;
    // The first line break must be the last character, so there is exactly one line. On empty
    // output both sides would be npos and equal; the prefix check above is what rules that out.
    EXPECT_EQ(v.out.find('\n'), v.out.size() - 1) << v.out;
}

// --- CSV rows on standard input.

TEST(CliCsv, HeaderPassedThroughAndAFailingRowDoesNotStopTheRun) {
    // Nine rows, counting the header as row 1 and the blank line as row 6. The last has no line
    // break and must still be computed.
    const std::string input =
        "se_lat,se_lng,lat,lng\n"
        "340730,1181500,341000,1181930\n"
        "\"34 07 30\",118.25,\" 34 10 00\",\"118 19 30\"\r\n"
        "340730,1181500,341600,1181930\n"
        "340730,\"118,15\",341000,1181930\n"
        "\n"
        "340730,1181500,341000\n"
        "340730,1181500,341000,1181930,x\n"
        "340730,1181500,341500,1182230";
    run_result r = run({"plot"}, input);
    // One failing row is enough for status 1, even though the rows after it are computed.
    EXPECT_EQ(r.status, 1);
    // Fields are written back by value, not as they were typed: "34 07 30" loses its quotes and
    // the CR LF becomes a plain line break, but the blank before 34 10 00 stays. Results keep
    // their columns in failing rows too. The row with three values is filled up to four, then gets
    // two empty results and its error; the row with five drops the extra field, which the error
    // then names. The blank line passes through without results.
    EXPECT_EQ(r.out,
              "se_lat,se_lng,lat,lng,up_cm,over_cm,error\n"
              "340730,1181500,341000,1181930,19.26,28.82,\n"
              "34 07 30,118.25, 34 10 00,118 19 30,19.26,28.82,\n"
              "340730,1181500,341600,1181930,,,location not on map\n"
              "340730,\"118,15\",341000,1181930,,,\"SE_LNG '118,15' is not an angle (decimal "
              "degrees, DDMM, DDMMSS or DD MM SS)\"\n"
              "\n"
              "340730,1181500,341000,,,,missing LNG\n"
              "340730,1181500,341000,1181930,,,field 5 'x' is past the header's 4 columns\n"
              "340730,1181500,341500,1182230,57.77,48.01,\n");
    // Row numbers count the header and the blank line, so the 341600 site is row 4 and the row
    // after the blank line is row 7. Each message repeats the text of that row's error column.
    EXPECT_EQ(r.err,
              "quadfix: row 4: location not on map\n"
              "quadfix: row 5: SE_LNG '118,15' is not an angle (decimal degrees, DDMM, DDMMSS or "
              "DD MM SS)\n"
              "quadfix: row 7: missing LNG\n"
              "quadfix: row 8: field 5 'x' is past the header's 4 columns\n");
}

// `in` is the whole standard input and `out` the whole standard output; both are compared or fed
// as they stand, line breaks included.
struct csv_case {
    const char* what;
    std::vector<std::string> args;
    const char* in;
    int status;
    const char* out;
};

// The first row decides whether there is a header. Names alone make one, and it gains the result
// columns; "lat,2" holds a number, so it is a site and fails as one. Without a header none is
// written. Each row ends with an error column, empty on success, which is why good rows end in a
// comma. An unclosed quote takes in the rest of the input: "lat,lng and the line after it become
// one field, filled up to size's two values, so four commas stand before the error.
const csv_case csv_cases[] = {
    {"no header: the first row is a site",
     {"find"},
     "340730,1181500,28.82,19.26\n",
     0,
     "340730,1181500,28.82,19.26,34 10 00,118 19 30,\n"},
    {"find's result columns",
     {"find", "--tick"},
     "SE_Lat,SE_LNG,Over,Up\n340730,1181730,9.61,11.55\n",
     0,
     "SE_Lat,SE_LNG,Over,Up,lat,lng,error\n340730,1181730,9.61,11.55,34 09 00,118 19 00,\n"},
    {"size's result columns and the map option",
     {"size", "--map", "3"},
     "se_lat,se_lng\n34,118\n",
     0,
     "se_lat,se_lng,width_cm,height_cm,error\n34,118,36.90,44.37,\n"},
    {"a first row with a number is a site, and fails",
     {"size"},
     "lat,2\n",
     1,
     "lat,2,,,\"SE_LAT 'lat' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)\"\n"},
    {"quotes in a header are written back doubled",
     {"size"},
     "\"the \"\"SE\"\" corner\",se_lat,se_lng\n",
     0,
     "\"the \"\"SE\"\" corner\",se_lat,se_lng,width_cm,height_cm,error\n"},
    {"a quoted field is not closed",
     {"size"},
     "34,118\n34,\"118\n",
     1,
     "34,118,48.08,57.77,\n34,\"118\n\",,,a quoted field is not closed\n"},
    {"an unclosed quote in the first row makes no header",
     {"size"},
     "\"lat,lng\n34,118\n",
     1,
     "\"lat,lng\n34,118\n\",,,,a quoted field is not closed\n"},
    {"a refused distance",
     {"find"},
     "34,118,99.91,1\n",
     1,
     "34,118,99.91,1,,,OVER '99.91' is out of range (0 to 99.9 cm)\n"},
    {"no input, no output", {"plot"}, "", 0, ""},
    {"a usage error reads nothing", {"size", "--map", "9"}, "34,118\n", 2, ""},
};

// Messages on standard error are left to the test above; this one pins the status and the rows for
// each command.
TEST(CliCsv, RowsWrittenBackWithTheirResults) {
    for (const csv_case& c : csv_cases) {
        run_result r = run(c.args, c.in);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.out, c.out) << c.what;
    }
}

TEST(CsvRows, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    // Four lines of text but three rows, since the break between f and g is inside quotes. The
    // rows end in CR LF, in LF and at the end of the input.
    std::istringstream in("a,\"b,c\",\"d\"\"e\"\r\n\"f\ng\",,\"\"\nlast");
    cli::csv_row row;
    ASSERT_TRUE(cli::read_csv_row(in, row));
    // The CR of the line ending is not kept in the last field, and the doubled quote comes out as
    // one.
    EXPECT_EQ(row.fields, (std::vector<std::string>{"a", "b,c", "d\"e"}));
    ASSERT_TRUE(cli::read_csv_row(in, row));
    // Nothing between two commas and a pair of quotes with nothing inside both read as an empty
    // field. The row object is reused, so the reader must replace the earlier fields, not add to
    // them.
    EXPECT_EQ(row.fields, (std::vector<std::string>{"f\ng", "", ""}));
    ASSERT_TRUE(cli::read_csv_row(in, row));
    EXPECT_EQ(row.fields, (std::vector<std::string>{"last"}));
    EXPECT_EQ(row.error, "");
    // False means no row was left to read; the last row, ended by the end of the input, was still
    // returned as true.
    EXPECT_FALSE(cli::read_csv_row(in, row));

    std::ostringstream out;
    // A comma, a quote, an LF or a CR makes the writer quote a field. Blanks at the ends do not,
    // and " j " is written bare. The row ends in LF alone.
    cli::write_csv_row(out, {"a", "b,c", "d\"e", "f\ng", "h\ri", " j "});
    EXPECT_EQ(out.str(), "a,\"b,c\",\"d\"\"e\",\"f\ng\",\"h\ri\", j \n");
}

TEST(StrictNumbers, WhollyANumberOnceTheBlanksAreRemoved) {
    // Blanks are dropped wherever they stand: "34 05 30" counts as 340530 and " 1 2.5 " as 12.5. A
    // point needs digits on one side only, so ".5" and "5." both pass.
    for (const char* yes : {"0", "34", "+340530", "-34.5", ".5", "5.", "34 05 30", " 1 2.5 ",
                            "3.4e1", "1E+2", "1e-2"})
        EXPECT_TRUE(cli::is_number(yes)) << yes;
    // An exponent needs whole digits after the e and its sign, which refuses "34e", "34e+" and
    // "1e2.5". A tab is not dropped as a blank is, so "34" followed by one fails.
    for (const char* no : {"", " ", ".", "+", "-.", "e5", "34e", "34e+", "3..4", "1.2.3", "34N",
                           "N34", "0x10", "1,5", "1e2.5", "inf", "nan", "--1", "34\t"})
        EXPECT_FALSE(cli::is_number(no)) << no;
    // The length of 3 keeps the zero byte in the string: '3', '4', '\0'. Passed as a plain literal
    // it would end at that byte and read as 34, a valid number. The literal is split because "\05"
    // in one piece would be a single octal character; the 5 itself lies beyond the length and is
    // not used.
    EXPECT_FALSE(
        cli::is_number(std::string("34\0"
                                   "5",
                                   3)));
}

}  // namespace
