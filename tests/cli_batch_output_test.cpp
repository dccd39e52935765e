// CSV runs of every command give, byte for byte, the standard output, the
// standard error and the status recorded from the program before its batch
// run was made fast: values in each form, failing rows of each kind, headers
// with extra and split columns, a semicolon file with a byte-order mark.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace {

// One run from end to end: what goes in, and the three things that must come out unchanged.
struct recorded_run {
    // The command and its options, without the program's name, which the test puts in front.
    std::vector<std::string> args;
    const char* input;
    // The input's rows with the result columns and an error column added. A reason that holds a
    // comma or a quote is quoted as CSV, with its inner quotes doubled.
    const char* out;
    // The same reasons as plain text, with the row's number and without the CSV quoting.
    const char* err;
    // 0 when each row worked, 1 when some row failed but the run went on, 2 when the header itself
    // was refused and no output was written.
    int status;
};

// Rows count from 1, with header and blank lines included: in the first run the blank line is row
// 17, so the next failure is row 18. A short row is padded so that its reason still lands in the
// error column. A filled field past the last column fails the row, while an empty one, as in
// find's row G, is dropped. An unclosed quote takes the rest of the input, line end included, into
// one field. --precision adds decimals to the usual number: plot's two become three with 1, as in
// 3.851.
const recorded_run recorded_runs[] = {
    {{"plot"},
     "340730,1181500,341000,1181930\n"
     "340730,1181500,\"34 10 00\",118.325\n"
     "340730,1181500,N34.1667,118.325W\n"
     "340730,1181500,\"34°10'00\"\"\",118°19′30″\n"
     "340730,1181500,34d10,118:19:30\n"
     "340730,1181500,+3410.5,11819.5\n"
     "340730,1181500,351000,1181930\n"
     "340730,1181500,-34,1181930\n"
     "340730,1181500,3461,1181930\n"
     "340730,1181500,1801,1181930\n"
     "340730,1181500,S34,1181930\n"
     "340730,1181500,abc,1181930\n"
     "340730,1181500,1e400,1181930\n"
     "340730,1181500,91,1181930\n"
     "340730,1181500,341000\n"
     "340730,1181500,341000,1181930,x\n"
     "\n"
     "\"340730\"x,1181500,341000,1181930\n"
     "\"340730,1181500,341000,1181930\n",
     "340730,1181500,341000,1181930,19.26,28.82,\n"
     "340730,1181500,34 10 00,118.325,19.26,28.82,\n"
     "340730,1181500,N34.1667,118.325W,19.27,28.82,\n"
     "340730,1181500,\"34°10'00\"\"\",118°19′30″,19.26,28.82,\n"
     "340730,1181500,34d10,118:19:30,19.26,28.82,\n"
     "340730,1181500,+3410.5,11819.5,,,location not on map\n"
     "340730,1181500,351000,1181930,,,location not on map\n"
     "340730,1181500,-34,1181930,,,\"LAT '-34' is negative: latitudes are north-positive (south "
     "34S), or give --signed to read signed values as GIS tools write them\"\n"
     "340730,1181500,3461,1181930,,,\"LAT '3461' reads as 0 34 61 (DDMMSS): seconds of 60 or more; "
     "for 0 35 01 write 003501 or \"\"00 35 01\"\"\"\n"
     "340730,1181500,1801,1181930,,,\"LAT '1801' reads as 0 18 01 (DDMMSS); for 18 01 write 180100 "
     "or \"\"18 01 00\"\", for 0 18 01 write 001801\"\n"
     "340730,1181500,S34,1181930,,,location not on map\n"
     "340730,1181500,abc,1181930,,,\"LAT 'abc' is not an angle (decimal degrees, DDMM, DDMMSS or "
     "DD MM SS)\"\n"
     "340730,1181500,1e400,1181930,,,LAT '1e400' is too large\n"
     "340730,1181500,91,1181930,,,\"LAT '91' reads as 91 00 00 (decimal degrees), beyond the 90 "
     "degrees of a latitude\"\n"
     "340730,1181500,341000,,,,missing LNG\n"
     "340730,1181500,341000,1181930,,,field 5 'x' is past the first row's 4 columns\n"
     "\n"
     "\"340730\"\"x\",1181500,341000,1181930,,,text after the closing quote of field 1\n"
     "\"340730,1181500,341000,1181930\n"
     "\",,,,,,a quoted field is not closed\n",
     "quadfix: row 6: location not on map\n"
     "quadfix: row 7: location not on map\n"
     "quadfix: row 8: LAT '-34' is negative: latitudes are north-positive (south 34S), or give "
     "--signed to read signed values as GIS tools write them\n"
     "quadfix: row 9: LAT '3461' reads as 0 34 61 (DDMMSS): seconds of 60 or more; for 0 35 01 "
     "write 003501 or \"00 35 01\"\n"
     "quadfix: row 10: LAT '1801' reads as 0 18 01 (DDMMSS); for 18 01 write 180100 or \"18 01 "
     "00\", for 0 18 01 write 001801\n"
     "quadfix: row 11: location not on map\n"
     "quadfix: row 12: LAT 'abc' is not an angle (decimal degrees, DDMM, DDMMSS or DD MM SS)\n"
     "quadfix: row 13: LAT '1e400' is too large\n"
     "quadfix: row 14: LAT '91' reads as 91 00 00 (decimal degrees), beyond the 90 degrees of a "
     "latitude\n"
     "quadfix: row 15: missing LNG\n"
     "quadfix: row 16: field 5 'x' is past the first row's 4 columns\n"
     "quadfix: row 18: text after the closing quote of field 1\n"
     "quadfix: row 19: a quoted field is not closed\n",
     1},
    {{"plot", "--tick", "--precision", "1"},
     "340730,1181500,341000,1181930\n"
     "340730,1181500,340800,1181600\n",
     "340730,1181500,341000,1181930,,,location not in the tick quadrant\n"
     "340730,1181500,340800,1181600,3.851,6.406,\n",
     "quadfix: row 1: location not in the tick quadrant\n",
     1},
    {{"plot", "--signed"},
     "34.125,-118.25,34.1667,-118.325\n"
     "34.125,-118.25,34.1667,118.325\n",
     "34.125,-118.25,34.1667,-118.325,19.27,28.82,\n"
     "34.125,-118.25,34.1667,118.325,,,location not on map\n",
     "quadfix: row 2: location not on map\n",
     1},
    {{"find"},
     "name,SE_Lat,se_lon,over,up,note\n"
     "A,340730,1181500,28.82,19.26,x\n"
     "B,340730,1181500,150,1\n"
     "C,340730,1181500,-1,1\n"
     "D,340730,1181500,abc,1\n"
     "E,340730,1181500,28.82\n"
     "F,340730,1181500,28.82,19.26,x,y\n"
     "G,340730,1181500,28.82,19.26,x,,\n",
     "name,SE_Lat,se_lon,over,up,note,lat,lng,error\n"
     "A,340730,1181500,28.82,19.26,x,34 10 00,118 19 30,\n"
     "B,340730,1181500,150,1,,,,OVER '150' is out of range (0 to 99.9 cm)\n"
     "C,340730,1181500,-1,1,,,,OVER '-1' is out of range (0 to 99.9 cm)\n"
     "D,340730,1181500,abc,1,,,,OVER 'abc' is not a distance in cm\n"
     "E,340730,1181500,28.82,,,,,missing UP\n"
     "F,340730,1181500,28.82,19.26,x,,,field 7 'y' is past the header's 6 columns\n"
     "G,340730,1181500,28.82,19.26,x,34 10 00,118 19 30,\n",
     "quadfix: row 3: OVER '150' is out of range (0 to 99.9 cm)\n"
     "quadfix: row 4: OVER '-1' is out of range (0 to 99.9 cm)\n"
     "quadfix: row 5: OVER 'abc' is not a distance in cm\n"
     "quadfix: row 6: missing UP\n"
     "quadfix: row 7: field 7 'y' is past the header's 6 columns\n",
     1},
    {{"find", "--decimal", "--precision", "2"},
     "340730,1181500,28.82,19.26\n"
     "340730,1181500,0,0\n",
     "340730,1181500,28.82,19.26,34.16667238,-118.32503318,\n"
     "340730,1181500,0,0,34.12500000,-118.25000000,\n",
     "",
     0},
    {{"plot"},
     "\xEF\xBB\xBF"
     "id;lat_deg;lat_min;lat_sec;lat_dir;lon_deg;lon_min;lon_sec;lon_dir;se_lat;se_lng\r\n"
     "1;34;10;0;N;118;19;30;W;340730;1181500\r\n"
     "2;34;10;;;118;19;30;;340730;1181500\r\n"
     "3;34;61;0;N;118;19;30;W;340730;1181500\r\n"
     "\"4;x\";34;10;0;S;118;19;30;E;340730;1181500\r\n",
     "\xEF\xBB\xBF"
     "id;lat_deg;lat_min;lat_sec;lat_dir;lon_deg;lon_min;lon_sec;lon_dir;se_lat;se_lng;up_cm;over_"
     "cm;error\n"
     "1;34;10;0;N;118;19;30;W;340730;1181500;19.26;28.82;\n"
     "2;34;10;;;118;19;30;;340730;1181500;19.26;28.82;\n"
     "3;34;61;0;N;118;19;30;W;340730;1181500;;;\"LAT '34°61'0\"\"N' has minutes of 60 or more\"\n"
     "\"4;x\";34;10;0;S;118;19;30;E;340730;1181500;;;location not on map\n",
     "quadfix: row 4: LAT '34°61'0\"N' has minutes of 60 or more\n"
     "quadfix: row 5: location not on map\n",
     1},
    {{"size", "--map", "3", "--precision", "2"},
     "340730,1181500\n"
     "34 00 00,118\n"
     "0,0\n"
     "91,5\n",
     "340730,1181500,36.8461,44.3694,\n"
     "34 00 00,118,36.9005,44.3685,\n"
     "0,0,,,no map size: the SE corner must lie north and west of 0\n"
     "91,5,,,\"SE_LAT '91' reads as 91 00 00 (decimal degrees), beyond the 90 degrees of a "
     "latitude\"\n",
     "quadfix: row 3: no map size: the SE corner must lie north and west of 0\n"
     "quadfix: row 4: SE_LAT '91' reads as 91 00 00 (decimal degrees), beyond the 90 degrees of a "
     "latitude\n",
     1},
    {{"plot"},
     "lat,latitude,se_lat,se_lng,lng\n"
     "1,2,3,4,5\n",
     "",
     "quadfix: row 1: columns 1 and 2 both give LAT\n",
     2},
};

// The comparison is of whole strings, so a changed separator, a lost byte-order mark or a
// different line end fails it. The semicolon run shows all three: the mark and the semicolons are
// kept, while the input's CRLF line ends come out as plain line feeds.
TEST(CliBatchOutput, RunsAsRecorded) {
    for (const recorded_run& r : recorded_runs) {
        // Copied because the table is const, while argv needs pointers to characters that may be
        // written.
        std::vector<std::string> args = r.args;
        // argv[0] is by convention the program's name, so the command has to start at index 1.
        // This insert must be done before any pointer is taken, since it moves the strings.
        args.insert(args.begin(), "quadfix");
        std::vector<char*> argv;
        // The pointers refer to the strings inside args, so args must not grow or change until
        // run_cli has returned.
        for (std::string& a : args) argv.push_back(a.data());
        // A C program's argv ends with a null pointer that argc does not count. The count below
        // therefore comes from args, not from argv.
        argv.push_back(nullptr);
        // String streams stand in for the standard ones and are made anew for each run, so nothing
        // is carried over from one run to the next.
        std::istringstream in(r.input);
        std::ostringstream out, err;
        int status = cli::run_cli(static_cast<int>(args.size()), argv.data(), in, out, err);
        // Adds the command and the start of its input to any failure below. substr stops at the
        // end of the text, so inputs shorter than 40 characters are fine.
        SCOPED_TRACE(r.args[0] + " with the input starting " + std::string(r.input).substr(0, 40));
        // These are EXPECT checks and not ASSERT ones, so a run that differs in its output still
        // shows whether its messages and status differ too, and the later runs still take place.
        EXPECT_EQ(out.str(), r.out);
        EXPECT_EQ(err.str(), r.err);
        // The status is checked on its own, because a script that calls the program may look at
        // nothing else.
        EXPECT_EQ(status, r.status);
    }
}

}  // namespace
