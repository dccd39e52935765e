// CSV files as spreadsheets and station lists write them: the reader and the
// writer (byte-order mark, delimiters, quotes, line ends), and the columns a
// header names, through the command line's own entry point.
#include "cli/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/columns.h"
#include "cli_run.h"

namespace {

using fields = std::vector<std::string>;

using run_result = test::cli_result;

// Runs the whole command line in process, with `input` as its standard input, so a case can check
// status, output and messages together.
run_result run(const std::vector<std::string>& args, const std::string& input) {
    return test::run_cli(args, input);
}

// Every row of `text`, read with the delimiter the reader takes.
std::vector<cli::csv_row> rows_of(const std::string& text, char delimiter = 0) {
    // A delimiter of 0 asks the reader to find one from the text; any other value is used as
    // given.
    std::istringstream in(text);
    cli::csv_reader reader(in, delimiter);
    std::vector<cli::csv_row> rows;
    for (cli::csv_row row; reader.read(row);) rows.push_back(row);
    return rows;
}

// --- Reading and writing.

struct delimiter_case {
    // One text and the delimiter the reader should settle on; `what` labels a failure.
    const char* what;
    const char* text;
    char delimiter;
};

// Several rows are built so that a plain count would choose wrongly. In "a;b;c",d the two
// semicolons are quoted and do not count, so the single comma wins. In a;"b,c,d";e the quote opens
// after a semicolon, which hides both commas and leaves two semicolons.
const delimiter_case delimiter_cases[] = {
    {"commas", "a,b,c\n1;2,3\n", ','},
    {"semicolons, the decimal mark a comma", "lat;lng\n34,5;118,25\n", ';'},
    {"tabs", "lat\tlng\tname\n", '\t'},
    {"bars, as station data files are", "call|lat_deg|lon_deg|notes, if any\n", '|'},
    {"the most frequent wins", "a;b;c,d\n", ';'},
    {"a tie goes to the first in order: comma", "a;b,c\n", ','},
    {"a tie goes to the first in order: tab before bar", "a|b\tc\n", '\t'},
    {"delimiters inside quotes are not counted", "\"a;b;c\",d\n", ','},
    {"a quote opens after any delimiter", "a;\"b,c,d\";e\n", ';'},
    {"no delimiter at all: a comma", "lat\n", ','},
    {"blank lines before the first row are passed over", "\n\r\n\"a,b\";c\n", ';'},
    {"after a byte-order mark", "\xEF\xBB\xBF\"x;y\"|z\n", '|'},
};

TEST(CsvReader, TakesTheFirstRowsMostFrequentDelimiter) {
    for (const delimiter_case& c : delimiter_cases) {
        // The delimiter is asked for before any row is read, so the reader must have settled it
        // while being constructed.
        std::istringstream in(c.text);
        EXPECT_EQ(cli::csv_reader(in, 0).delimiter(), c.delimiter) << c.what;
    }
    std::istringstream in("a;b;c\n");
    EXPECT_EQ(cli::csv_reader(in, '|').delimiter(), '|') << "one given is kept";
}

// The mark must be taken off before the header is matched, or the first column's name would carry
// three stray bytes. The second half gives only two of the mark's three bytes, and these must come
// back as data.
TEST(CsvReader, SkipsAByteOrderMarkAtTheStartOnly) {
    std::istringstream with(
        "\xEF\xBB\xBF"
        "se_lat;se_lng\n1;2\n");
    cli::csv_reader reader(with, 0);
    EXPECT_TRUE(reader.had_byte_order_mark());
    cli::csv_row row;
    ASSERT_TRUE(reader.read(row));
    EXPECT_EQ(row.fields, (fields{"se_lat", "se_lng"}));
    ASSERT_TRUE(reader.read(row));
    EXPECT_EQ(row.fields, (fields{"1", "2"}));

    // Bytes that begin a mark but are not one stay in the first field.
    std::istringstream without(
        "\xEF\xBB"
        "x,y\n");
    cli::csv_reader partial(without, 0);
    EXPECT_FALSE(partial.had_byte_order_mark());
    ASSERT_TRUE(partial.read(row));
    EXPECT_EQ(row.fields, (fields{"\xEF\xBB"
                                  "x",
                                  "y"}));
}

TEST(CsvReader, ReadsTheRowsItReadAheadAndThenTheRest) {
    // The first rows are read ahead to find the delimiter, a quote after any
    // of them taken for an opening one; the rows are those the delimiter
    // gives, whether they end before the look-ahead did or after.
    std::vector<cli::csv_row> rows = rows_of("a;b;c,\"d\ne;f\"\n");
    // With semicolons the quote in c,"d stands inside a field and is plain text, so the row ends
    // at the first line break. A look-ahead that opened a quote after the comma has by then read
    // on into the second row, which must still come out whole.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fields, (fields{"a", "b", "c,\"d"}));
    EXPECT_EQ(rows[1].fields, (fields{"e", "f\""}));

    // The opposite case: a quote opened after the comma would close before c, and the look-ahead
    // would stop at the line break behind it. With semicolons that break lies inside the quoted
    // second field, so the row runs on past what was read ahead.
    rows = rows_of("\n\na,\"b;\"c\nd\"\n", ';');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].blank);
    EXPECT_TRUE(rows[1].blank);
    EXPECT_EQ(rows[2].fields, (fields{"a,\"b", "c\nd"}));
    EXPECT_EQ(rows[2].error, "");
}

// A text and the fields of each row it should give, with the delimiter left for the reader to
// find.
struct line_end_case {
    const char* what;
    const char* text;
    std::vector<fields> rows;
};

// A CR counts as part of a line end only before an LF or at the very end of the text; elsewhere it
// stays in its field. A blank line is a row of one empty field, not a row of none.
const line_end_case line_end_cases[] = {
    {"LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
    {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
    {"no line end on the last line", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
    {"a last line ended by CR alone", "a,b\r\nc,d\r", {{"a", "b"}, {"c", "d"}}},
    {"a CR inside a row is text", "a\rb,c\n", {{"a\rb", "c"}}},
    {"line breaks inside quotes", "\"a\r\nb\",\"c\nd\"\n", {{"a\r\nb", "c\nd"}}},
    {"a blank line between rows", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
};

TEST(CsvReader, LineEnds) {
    for (const line_end_case& c : line_end_cases) {
        std::vector<cli::csv_row> rows = rows_of(c.text);
        // Stops here on a wrong count, since the loop below indexes the expected rows by the rows
        // read.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].fields, c.rows[i]) << c.what << ", row " << i + 1;
            EXPECT_EQ(rows[i].error, "") << c.what;
        }
    }
}

// The first row is the faulty one; each text goes on with a good row to show that reading
// recovers.
struct malformed_case {
    const char* what;
    const char* text;
    fields first;  // the malformed row's fields
    const char* error;
};

// The opening quote is dropped, but a closing quote followed by text is kept along with that text:
// "3407"30 reads as 3407"30. The field still ends at the next delimiter, and the error counts
// fields from 1.
const malformed_case malformed_cases[] = {
    {"text after a closing quote",
     "\"3407\"30,118\nnext,row\n",
     {"3407\"30", "118"},
     "text after the closing quote of field 1"},
    {"in a later field, before CR LF",
     "34,\"118\"W\r\nnext,row\n",
     {"34", "118\"W"},
     "text after the closing quote of field 2"},
    {"a blank after the closing quote",
     "\"34\" ,118\nnext,row\n",
     {"34\" ", "118"},
     "text after the closing quote of field 1"},
    {"the first of two faults is told",
     "\"a\"b,\"c\"d\nnext,row\n",
     {"a\"b", "c\"d"},
     "text after the closing quote of field 1"},
};

// A fault stays within its row: the fields are still returned, so the row can be written back
// beside its error, and the next row reads without one.
TEST(CsvReader, TextAfterAClosingQuoteMakesTheRowMalformed) {
    for (const malformed_case& c : malformed_cases) {
        std::vector<cli::csv_row> rows = rows_of(c.text, ',');
        ASSERT_EQ(rows.size(), 2u) << c.what;
        EXPECT_EQ(rows[0].fields, c.first) << c.what;
        EXPECT_EQ(rows[0].error, c.error) << c.what;
        EXPECT_EQ(rows[1].fields, (fields{"next", "row"})) << c.what << ": the next row";
        EXPECT_EQ(rows[1].error, "") << c.what;
    }
    // Inside quotes a doubled quote stands for one quote character, so "a""b" gives a"b and ""
    // gives an empty field.
    std::vector<cli::csv_row> rows = rows_of("\"a\"\"b\",\"\"\n", ',');
    EXPECT_EQ(rows[0].fields, (fields{"a\"b", ""})) << "doubled and empty quotes are no fault";
    EXPECT_EQ(rows[0].error, "");
}

TEST(CsvWriter, QuotesWhatHoldsTheDelimiterAQuoteCrOrLf) {
    // Each of the first four fields holds a different delimiter, so just one of them needs quotes
    // in any given line. The quote, CR and LF fields need them in all four lines, and the blanks
    // around o in none.
    const fields row{"a,b", "c;d", "e\tf", "g|h", "i\"j", "k\rl", "m\nn", " o "};
    const struct {
        char delimiter;
        const char* line;
    } cases[] = {
        {',', "\"a,b\",c;d,e\tf,g|h,\"i\"\"j\",\"k\rl\",\"m\nn\", o \n"},
        {';', "a,b;\"c;d\";e\tf;g|h;\"i\"\"j\";\"k\rl\";\"m\nn\"; o \n"},
        {'\t', "a,b\tc;d\t\"e\tf\"\tg|h\t\"i\"\"j\"\t\"k\rl\"\t\"m\nn\"\t o \n"},
        {'|', "a,b|c;d|e\tf|\"g|h\"|\"i\"\"j\"|\"k\rl\"|\"m\nn\"| o \n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        cli::write_csv_row(out, row, c.delimiter);
        EXPECT_EQ(out.str(), c.line) << "delimiter '" << c.delimiter << "'";
        // Reading the line back with the same delimiter must give the original fields; the CR and
        // LF would break the row if written bare.
        std::vector<cli::csv_row> back = rows_of(out.str(), c.delimiter);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].fields, row) << "read back, delimiter '" << c.delimiter << "'";
    }
}

// --- The command line's files.

TEST(CsvFiles, ASemicolonFileWithAByteOrderMarkComesBackAsItWent) {
    // The output takes over the input's mark and semicolons, but its lines end in LF although the
    // input's ended in CR LF. In row B the decimal comma makes 118,25 no angle: the two results
    // stay empty, the message fills the error column, and its commas need no quotes in a semicolon
    // file.
    run_result r = run({"plot"},
                       "\xEF\xBB\xBF"
                       "name;se_lat;se_lng;lat;lng\r\n"
                       "\"Mt; Wilson\";340730;1181500;341000;1181930\r\n"
                       "B;340730;118,25;341000;1181930\r\n");
    // Status 1 says that some row failed while the others were still computed.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "\xEF\xBB\xBF"
              "name;se_lat;se_lng;lat;lng;up_cm;over_cm;error\n"
              "\"Mt; Wilson\";340730;1181500;341000;1181930;19.26;28.82;\n"
              "B;340730;118,25;341000;1181930;;;SE_LNG '118,25' is not an angle (decimal degrees, "
              "DDMM, DDMMSS or DD MM SS)\n");
    // The row holds two bars and two semicolons, so counting alone gives a tie. Its first field is
    // a number, so it is taken as data and no header line is written.
    EXPECT_EQ(run({"size", "--delimiter", "|"}, "340730|1181500|x;y;z\n").out,
              "340730|1181500|x;y;z|48.01|57.77|\n")
        << "--delimiter overrides the first row's";
}

// One run of the command line: arguments and input, then the exit status and the exact output
// expected.
struct file_case {
    const char* what;
    std::vector<std::string> args;
    const char* in;
    int status;
    const char* out;
};

// The plot cases all describe one site, 34 10 00 by 118 19 30 from the corner 34 07 30 by 118 15
// 00, so each must give 19.26 and 28.82 however its columns are named, ordered or split. The find
// case runs the same figures backwards. In the split corner, 7.5 minutes stands for 07 30.
const file_case header_cases[] = {
    {"by name, in any order and letter case, the other columns in place",
     {"plot"},
     "Name,LNG,lat,Se_Lng,SE_LAT,notes\nMt Wilson,1181930,341000,1181500,340730,\"tower, 2\"\n",
     0,
     "Name,LNG,lat,Se_Lng,SE_LAT,notes,up_cm,over_cm,error\n"
     "Mt Wilson,1181930,341000,1181500,340730,\"tower, 2\",19.26,28.82,\n"},
    {"blanks around a name",
     {"size"},
     " se_lat , se_lng\n340730,1181500\n",
     0,
     " se_lat , se_lng,width_cm,height_cm,error\n340730,1181500,48.01,57.77,\n"},
    {"latitude, longitude and the corner's",
     {"plot"},
     "Latitude,Longitude,SE_Latitude,SE_Longitude\n341000,1181930,340730,1181500\n",
     0,
     "Latitude,Longitude,SE_Latitude,SE_Longitude,up_cm,over_cm,error\n"
     "341000,1181930,340730,1181500,19.26,28.82,\n"},
    {"lon and se_lon",
     {"plot"},
     "se_lat,se_lon,lat,lon\n340730,1181500,341000,1181930\n",
     0,
     "se_lat,se_lon,lat,lon,up_cm,over_cm,error\n340730,1181500,341000,1181930,19.26,28.82,\n"},
    {"find's columns",
     {"find"},
     "up,over,se_lng,se_lat\n19.26,28.82,1181500,340730\n",
     0,
     "up,over,se_lng,se_lat,lat,lng,error\n19.26,28.82,1181500,340730,34 10 00,118 19 30,\n"},
    {"the angles split as station data files give them",
     {"plot"},
     "call|lat_deg|lat_min|lat_sec|lat_dir|lon_deg|lon_min|lon_sec|lon_dir|se_lat|se_lng\n"
     "KAAA|34|10|0.0|N|118|19|30.0|W|340730|1181500\n",
     0,
     "call|lat_deg|lat_min|lat_sec|lat_dir|lon_deg|lon_min|lon_sec|lon_dir|se_lat|se_lng|up_cm|"
     "over_cm|error\n"
     "KAAA|34|10|0.0|N|118|19|30.0|W|340730|1181500|19.26|28.82|\n"},
    {"the corner split too, without seconds or direction columns",
     {"size"},
     "SE_LAT_DEG,SE_LAT_MIN,SE_LON_DEG,SE_LON_MIN\n34,7.5,118,15\n",
     0,
     "SE_LAT_DEG,SE_LAT_MIN,SE_LON_DEG,SE_LON_MIN,width_cm,height_cm,error\n"
     "34,7.5,118,15,48.01,57.77,\n"},
    {"a header row and no sites",
     {"size"},
     "se_lng,se_lat\n",
     0,
     "se_lng,se_lat,width_cm,height_cm,error\n"},
};

// The first row that is not blank fixes the number of columns, and later rows are fitted to it so
// that the results line up. Shorter rows are filled with empty fields: A,340730 under three
// columns gets one, then two empty results and the error. Extra fields are dropped when empty and
// fail the row when not, as dropping them would lose data.
const file_case row_cases[] = {
    {"without a header, further fields pass through ahead of the results, in the first row's "
     "columns",
     {"size"},
     "340730,1181500,Mt Wilson,\"tower, 2\"\n340730,1181500\n",
     0,
     "340730,1181500,Mt Wilson,\"tower, 2\",48.01,57.77,\n340730,1181500,,,48.01,57.77,\n"},
    {"without a header, a field past the first row's columns fails its row",
     {"size"},
     "340730,1181500\n340730,1181500,KABC\n340730,1181500,,\n",
     1,
     "340730,1181500,48.01,57.77,\n340730,1181500,,,field 3 'KABC' is past the first row's 2 "
     "columns\n340730,1181500,48.01,57.77,\n"},
    {"a row without numbers after the first is a failed row",
     {"size"},
     "340730,1181500\nse_lat,se_lng\n",
     1,
     "340730,1181500,48.01,57.77,\nse_lat,se_lng,,,\"SE_LAT 'se_lat' is not an angle (decimal "
     "degrees, DDMM, DDMMSS or DD MM SS)\"\n"},
    {"so is a header repeated",
     {"size"},
     "se_lat,se_lng\nse_lat,se_lng\n",
     1,
     "se_lat,se_lng,width_cm,height_cm,error\nse_lat,se_lng,,,\"SE_LAT 'se_lat' is not an angle "
     "(decimal degrees, DDMM, DDMMSS or DD MM SS)\"\n"},
    {"a row short of the header's columns: as many fields written, a value missing",
     {"size"},
     "name,se_lat,se_lng\nA,340730\nB\n",
     1,
     "name,se_lat,se_lng,width_cm,height_cm,error\nA,340730,,,,missing SE_LNG\n"
     "B,,,,,missing SE_LAT\n"},
    {"a row past the header's columns fails; empty fields past them are dropped",
     {"size"},
     "se_lat,se_lng\n340730,1181500,,\n340730,1181500,x\n",
     1,
     "se_lat,se_lng,width_cm,height_cm,error\n340730,1181500,48.01,57.77,\n"
     "340730,1181500,,,field 3 'x' is past the header's 2 columns\n"},
    {"an empty split angle is an empty value",
     {"size"},
     "se_lat_deg,se_lat_min,se_lon_deg\n,,118\n",
     1,
     "se_lat_deg,se_lat_min,se_lon_deg,width_cm,height_cm,error\n,,118,,,SE_LAT is empty\n"},
    {"a malformed row fails and the run goes on",
     {"size"},
     "\"3407\"30,1181500\n340730,1181500\n",
     1,
     "\"3407\"\"30\",1181500,,,text after the closing quote of field 1\n"
     "340730,1181500,48.01,57.77,\n"},
    {"blank lines before the header are kept",
     {"size"},
     "\n\nse_lat,se_lng\n340730,1181500\n",
     0,
     "\n\nse_lat,se_lng,width_cm,height_cm,error\n340730,1181500,48.01,57.77,\n"},
};

// Compares status and output only; messages on the error stream are not checked here.
void expect_runs(const file_case& c) {
    run_result r = run(c.args, c.in);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.out, c.out) << c.what;
}

TEST(CsvFiles, AHeaderNamesTheColumns) {
    for (const file_case& c : header_cases) expect_runs(c);
}

// Here a failed row changes the status to 1 but never stops the run: rows after it are still
// computed and written.
TEST(CsvFiles, RowsWrittenBackWithAsManyFieldsAsTheHeader) {
    for (const file_case& c : row_cases) expect_runs(c);
}

// A header that cannot be used, and the complete message expected for it.
struct refused_case {
    const char* what;
    std::vector<std::string> args;
    const char* in;
    const char* message;
};

// A header fails when a needed value has no column, or when two columns give the same one, even if
// one gives it whole and the other split. Columns and rows count from 1, and blank lines count
// too: two of them put the header in row 3.
const refused_case refused_cases[] = {
    {"a name the command does not read",
     {"size"},
     "lat,lng\n34,118\n",
     "quadfix: row 1: the header names no column for SE_LAT (se_lat, se_latitude or se_lat_deg); "
     "size reads the columns se_lat, se_lng\n"},
    {"one of the fields not named",
     {"plot"},
     "se_lat,se_lng,lat,name\n340730,1181500,341000,x\n",
     "quadfix: row 1: the header names no column for LNG (lng, longitude, lon or lon_deg); plot "
     "reads the columns se_lat, se_lng, lat, lng\n"},
    {"a distance in other units is not taken",
     {"find"},
     "se_lat,se_lng,over_in,up\n",
     "quadfix: row 1: the header names no column for OVER (over or over_cm); find reads the "
     "columns se_lat, se_lng, over, up\n"},
    {"minutes with no degrees",
     {"size"},
     "se_lat,se_lon_min\n",
     "quadfix: row 1: the header names no column for SE_LNG (se_lng, se_longitude, se_lon or "
     "se_lon_deg); size reads the columns se_lat, se_lng\n"},
    {"a value named twice",
     {"plot"},
     "se_lat,se_lng,lat,latitude,lng\n",
     "quadfix: row 1: columns 3 and 4 both give LAT\n"},
    {"whole and split",
     {"size"},
     "se_lat_deg,se_lng,se_lat\n",
     "quadfix: row 1: columns 1 and 3 both give SE_LAT\n"},
    {"after blank lines, with a byte-order mark",
     {"size"},
     "\xEF\xBB\xBF\n\nname,call\n34,118\n",
     "quadfix: row 3: the header names no column for SE_LAT (se_lat, se_latitude or se_lat_deg); "
     "size reads the columns se_lat, se_lng\n"},
};

// Status 2 sets a refused file apart from one with failed rows. The output must be empty even
// where data rows follow, so the header has to be checked before anything is written.
TEST(CsvFiles, AHeaderThatDoesNotNameTheFieldsIsRefusedAndNothingComputed) {
    for (const refused_case& c : refused_cases) {
        run_result r = run(c.args, c.in);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_EQ(r.err, c.message) << c.what;
    }
}

TEST(CsvColumns, ASplitAngleJoinedInTheDegreeMarkForm) {
    const cli::command_spec& size = *cli::find_command("size");
    // The parts are deliberately out of order, so the joined text can only come right if each
    // column is placed by its name and not by its position.
    cli::header_reading h = cli::read_header(
        size, {"se_lat_dir", "se_lat_sec", "se_lat_min", "se_lat_deg", "se_lon_deg", "se_lon_dir"});
    ASSERT_EQ(h.error, "");
    // Parts left empty are skipped together with their marks. In the third row the minutes are
    // missing, so 34 degrees and 30 seconds join as such, with no zero minutes put in; a longitude
    // with no parts at all becomes an empty value.
    const struct {
        fields row;
        fields values;
    } cases[] = {
        {{"N", "30.5", "07", "34", "118", "W"}, {"34\u00B007'30.5\"N", "118\u00B0W"}},
        {{"", "", "", "34", "118", ""}, {"34\u00B0", "118\u00B0"}},
        {{"S", "30", "", "34", "", ""}, {"34\u00B030\"S", ""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> values;
        // An empty result means no error. The empty longitude passes here because this step only
        // joins the parts; in a full run an empty value fails its row.
        EXPECT_EQ(cli::site_values(size, h.map, c.row, values), "");
        EXPECT_EQ(values, c.values);
    }
}

}  // namespace
