// The S, P and F prompts, driven by keys through the scripted console.
#include "worksheet/prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted.h"
#include "core/angle.h"
#include "program_run.h"
#include "screen_text.h"
#include "worksheet/state.h"

namespace {

using con::ext_key;
using con::pc_key;

constexpr int script_ended = con::scripted::ended_status;

std::string corner_label() { return test::text(21, 49, 54); }
std::string se_lat_field() { return test::text(22, 64, 72); }
std::string loc_lat_field() { return test::text(4, 55, 63); }
std::string loc_lng_field() { return test::text(5, 55, 63); }
std::string up_field() { return test::text(13, 53, 57); }
std::string over_field() { return test::text(17, 63, 67); }
std::string command_line() { return test::text(25); }

const std::string worksheet_command_line =
    "PRESS \u2191\u2193 to Select <M>ap <S>E CORNR lt/llg <F>ind <P>lot <?/I>nfo <Esc/Q>uit < >";

// An SE corner at 34 N, 118 W on map 1, the map's own corner.
const char* const corner_34_118 = "SM340000\r1180000\r";

class Prompts : public ::testing::Test {
protected:
    int run() { return test::run_program(keys); }
    // Runs the program afresh on keys typed as text, then on `more` keys.
    void run_typed(const std::string& typed, std::initializer_list<con::key_codes> more = {}) {
        keys = con::scripted();
        keys.press(typed).press(more);
        run();
    }
    con::scripted keys;
};

TEST_F(Prompts, CornerKindTakesMOrTInEitherCaseAndIgnoresEveryOtherKey) {
    struct {
        std::vector<con::key_codes> keys;
        std::string label;
        int corner;
    } cases[] = {
        {{pc_key('M')}, " MAP  ", 0},
        {{pc_key('m')}, " MAP  ", 0},
        {{pc_key('T')}, " TICK ", 1},
        {{pc_key('t')}, " TICK ", 1},
        {{pc_key('X')}, "      ", 0},
        {{ext_key(72)}, "      ", 0},
        {{pc_key('t'), pc_key(13), pc_key(13), pc_key('S'), pc_key('X')}, " TICK ", 1},
        {{pc_key('t'), pc_key(13), pc_key(13), pc_key('S'), ext_key(80)}, " TICK ", 1},
    };
    for (const auto& c : cases) {
        keys = con::scripted();
        keys.press("S");
        for (const con::key_codes& k : c.keys) keys.press({k});
        EXPECT_EQ(run(), script_ended);
        EXPECT_EQ(corner_label(), c.label);
        EXPECT_EQ(se_corner, c.corner);
        EXPECT_EQ(keys.bells(), 1);  // the start-up bell alone
        // The latitude prompt follows every answer, an arrow's scan code
        // thrown away before it.
        EXPECT_EQ(command_line().substr(0, 45), "ENTER SE Corner Latitude DDMMSS or DD MM SS: ");
    }
}

TEST_F(Prompts, EachPromptStandsInReverseAndTheAnswerStartsAfterOneBlank) {
    struct {
        const char* keys;
        const char* prompt;
        int answer_col;
    } cases[] = {
        {"S", "SE CORNER is <M>ap or <T>ick:", 31},
        {"SM", "ENTER SE Corner Latitude DDMMSS or DD MM SS:", 46},
        {"SM\r", "ENTER SE Corner Longitude DDMMSS or DD MM SS:", 47},
        {"P", "ENTER LOCATION Latitude DDMMSS or DD MM SS:", 45},
        {"P\r", "ENTER SE LOCATION Longitude DDMMSS or DD MM SS:", 49},
        {"F", "ENTER OVER distance <##.##> in cm:", 36},
        {"F\r", "ENTER UP distance <##.##> in cm:", 34},
    };
    for (const auto& c : cases) {
        keys = con::scripted();
        keys.press(c.keys);
        run();
        std::string prompt(c.prompt);
        size_t n = prompt.size();
        EXPECT_EQ(command_line().substr(0, n + 1), prompt + " ") << c.prompt;
        EXPECT_EQ(test::attrs(25, 1, static_cast<int>(n) + 1), std::string(n, 'R') + "P")
            << c.prompt;
        EXPECT_EQ(con::wherex(), c.answer_col) << c.prompt;
        EXPECT_EQ(con::wherey(), 25);
    }
}

// Each prompt takes exactly as many characters as its field holds: the last
// one is taken, one more rings the bell and is dropped.
TEST_F(Prompts, EachPromptTakesItsLimitAndRingsAtOneMore) {
    struct {
        const char* what;
        std::string before, full, after;  // keys to the prompt, a full entry, keys after it
        const double* value;
        double expected;
        int bells;  // before the extra key
    } cases[] = {
        {"SE latitude, 8", "SM", "34 07 30", "\r", &se_lat, 34.125, 1},
        {"SE longitude, 9", "SM\r", "118 15 00", "", &se_lng, 118.25, 1},
        {"location latitude, 8", "SM340730\r1181500\rP", "34 10 00", "1181930\r", &loc_lat,
         34 + 10.0 / 60, 2},
        {"location longitude, 9", "SM340730\r1181500\rP341000\r", "118 19 30", "", &loc_lng,
         118.325, 2},
        {"OVER, 5", "F", "12.34", "\r", &x_lng, 12.34, 2},
        {"UP, 5", "F\r", "56.78", "", &y_lat, 56.78, 2},
    };
    for (const auto& c : cases)
        for (bool one_more : {false, true}) {
            run_typed(c.before + c.full + (one_more ? "9" : "") + "\r" + c.after);
            EXPECT_DOUBLE_EQ(*c.value, c.expected) << c.what << (one_more ? " and one more" : "");
            EXPECT_EQ(keys.bells(), c.bells + (one_more ? 1 : 0))
                << c.what << (one_more ? " and one more" : "");
        }
}

TEST_F(Prompts, SeCornerInEveryTypedForm) {
    struct {
        const char* lat;
        const char* lng;
        double se_lat;
        std::string lat_text, lng_text;  // the fields, and a cell past the longitude's
        std::string entry;               // the latitude's text once read
    } cases[] = {
        {"34 05 30", "1180530", 34.091666666666667, " 34 05 30", "118 05 30 ", "340530"},
        {"340530", "118 5 30", 34.091666666666667, " 34 05 30", " 12 25 30 ", "340530"},
        {"34.5", "-118", 34.5, " 34 30 00", "-118 00 00", "34.5"},
        {"N340530", "W1180530", 0, "  0 00 00", "  0 00 00 ", "N340530"},
    };
    for (const auto& c : cases) {
        keys = con::scripted();
        keys.press("SM").press(std::string(c.lat) + "\r").press(std::string(c.lng) + "\r");
        run();
        EXPECT_DOUBLE_EQ(se_lat, c.se_lat) << c.lat;
        EXPECT_EQ(se_lat_field(), c.lat_text) << c.lat;
        EXPECT_EQ(test::text(23, 64, 73), c.lng_text) << c.lng;
        EXPECT_EQ(std::string(se_lats), c.entry) << c.lat;
    }
}

// A text that ran on past its field leaves nothing behind once a shorter
// one takes its place: the worksheet's own characters come back.
TEST_F(Prompts, AShorterTextLeavesNoStaleCharacterPastItsField) {
    struct {
        const char* keys;
        int row, from, to;
        std::string shown;
    } cases[] = {
        {"SM\r-118\rSM\r1180000\r", 23, 64, 74, "118 00 00 |"},
        {"SM-34.5\r\rSM34.5\r\r", 22, 64, 74, " 34 30 00 |"},
        {"SM99999999\r\rSM34\r\r", 22, 64, 76, " 34 00 00 |  "},
        {"P-34.5\r\rP\r\r", 4, 55, 65, " dd mm ss |"},
        {"F99\r99\rF5\r5\r", 13, 53, 60, " 5.00 cm"},
    };
    for (const auto& c : cases) {
        run_typed(c.keys);
        EXPECT_EQ(test::text(c.row, c.from, c.to), c.shown) << c.keys;
    }
}

TEST_F(Prompts, AnEmptyEntryKeepsTheValueAndTheField) {
    for (std::string empty : {"\r", "\x1b", "12\x1b", " 350000\r"}) {
        keys = con::scripted();
        keys.press(corner_34_118).press("SM").press(empty);
        run();
        EXPECT_DOUBLE_EQ(se_lat, 34) << empty;
        EXPECT_EQ(se_lat_field(), " 34 00 00") << empty;
        // and the longitude prompt follows
        EXPECT_EQ(command_line().substr(0, 46), "ENTER SE Corner Longitude DDMMSS or DD MM SS: ");
    }
}

TEST_F(Prompts, PlotWithEmptyEntriesShowsThePlaceholdersAndKeepsTheValues) {
    keys.press(corner_34_118).press("P340500\r1180500\r").press("P\r\r");
    run();
    EXPECT_EQ(test::text(7, 50, 53), "PLOT");
    EXPECT_EQ(loc_lat_field(), " dd mm ss");
    EXPECT_EQ(loc_lng_field(), "ddd mm ss");
    EXPECT_DOUBLE_EQ(loc_lat, 34 + 5.0 / 60);
    EXPECT_DOUBLE_EQ(loc_lng, 118 + 5.0 / 60);
}

TEST_F(Prompts, DistancesWithinTheirRangesAreTakenAndShown) {
    struct {
        const char* over;
        const char* up;
        double x, y;
        std::string over_text, up_text;
    } cases[] = {
        {"99.9", "99.99", 99.9, 99.99, "99.90", "99.99"},
        {"0", "0", 0, 0, " 0.00", " 0.00"},
        {"5", "1 2.5", 5, 12.5, " 5.00", "12.50"},
        {"12,5", "ab", 12, 0, "12.00", " 0.00"},
        {" 5.00", "", 0, 0, "##.##", "##.##"},  // a blank first, Enter alone: nothing entered
    };
    for (const auto& c : cases) {
        keys = con::scripted();
        keys.press("F").press(std::string(c.over) + "\r").press(std::string(c.up) + "\r");
        run();
        EXPECT_DOUBLE_EQ(x_lng, c.x) << c.over;
        EXPECT_DOUBLE_EQ(y_lat, c.y) << c.up;
        EXPECT_EQ(over_field(), c.over_text) << c.over;
        EXPECT_EQ(up_field(), c.up_text) << c.up;
        EXPECT_EQ(keys.bells(), 2) << c.over << " " << c.up;  // start-up and F
    }
}

// On a map wider than 99.9 cm OVER reaches as far as PLOT measures there;
// the five characters of the field hold 100.7 at most.
TEST_F(Prompts, OnAMapWiderThanItsRangeOverReachesItsWidth) {
    struct {
        const char* corner;
        const char* over;
        bool taken;
    } cases[] = {
        {"SM250000\r800000\r", "100.7", true},  {"SM250000\r800000\r", "99.95", true},
        {"ST250000\r800000\r", "99.95", false}, {"SM340000\r800000\r", "100", false},
        {"SM340000\r800000\r", "99.9", true},
    };
    for (const auto& c : cases) {
        // A refused OVER asks for no UP.
        run_typed(std::string("M5") + c.corner + "F" + c.over + "\r" + (c.taken ? "0\r" : ""));
        EXPECT_EQ(x_lng, c.taken ? angle::atof(c.over) : 0) << c.corner << " " << c.over;
        EXPECT_EQ(keys.bells(), c.taken ? 3 : 4) << c.corner << " " << c.over;
    }
    run_typed("M5SM250000\r800000\rF100.7\r0\r");
    EXPECT_EQ(test::text(17, 63, 70), "100.70cm");
    EXPECT_EQ(loc_lat_field() + loc_lng_field(), " 25 00 00 80 59 58");
}

// A refused distance is not taken: the value before it stays, no point is
// found from it, none found before stays beside it, and the fields keep
// their placeholders.
TEST_F(Prompts, ARefusedOverDistanceIsNotTakenAndFindsNoPoint) {
    const std::string first_find = std::string(corner_34_118) + "F10\r10\r";
    run_typed(first_find);
    EXPECT_EQ(loc_lat_field(), " 34 01 18");
    for (const char* over : {"99.91", "-1", "150", "1e999"}) {
        run_typed(first_find + "F" + over + "\r");
        EXPECT_DOUBLE_EQ(x_lng, 10) << over;
        EXPECT_DOUBLE_EQ(y_lat, 10) << over;
        EXPECT_EQ(over_field(), "##.##") << over;
        EXPECT_EQ(up_field(), "##.##") << over;
        EXPECT_EQ(loc_lat_field(), " dd mm ss") << over;
        EXPECT_EQ(loc_lng_field(), "ddd mm ss") << over;
        EXPECT_EQ(keys.bells(), 4) << over;  // start-up, F, F, the refusal
        EXPECT_EQ(command_line(), worksheet_command_line) << "no UP prompt after " << over;
    }
}

TEST_F(Prompts, ARefusedUpDistanceKeepsTheOverShownAndRefreshesNothing) {
    const std::string first_find = std::string(corner_34_118) + "F10\r10\r";
    for (const char* up : {"100", "-1", "-0.01"}) {
        run_typed(first_find + "F20\r" + up + "\r");
        EXPECT_DOUBLE_EQ(x_lng, 20) << up;
        EXPECT_DOUBLE_EQ(y_lat, 10) << up;
        EXPECT_EQ(over_field(), "20.00") << up;
        EXPECT_EQ(up_field(), "##.##") << up;
        EXPECT_EQ(loc_lat_field() + loc_lng_field(), " dd mm ssddd mm ss") << up;
        // No template refresh: a map change shows the distances of the last
        // one, and no point found from them.
        run_typed(first_find + "F20\r" + up + "\r", {ext_key(80)});
        EXPECT_EQ(over_field(), "10.00") << up;
        EXPECT_EQ(up_field(), "10.00") << up;
        EXPECT_EQ(loc_lat_field() + loc_lng_field(), " dd mm ssddd mm ss") << up;
    }
}

TEST_F(Prompts, AfterAPlotAMapChangeKeepsTheLocationThePromptLeft) {
    keys.press(corner_34_118).press("P340500\r1180500\r").press({ext_key(80)});
    run();
    EXPECT_EQ(loc_lat_field(), " 34 05 00");
    EXPECT_EQ(loc_lng_field(), "118 05 00");
    EXPECT_EQ(test::text(7, 50, 53), "PLOT");
    EXPECT_EQ(corner_label(), " MAP  ");
    EXPECT_EQ(up_field(), "##.##");  // the distances came after the refresh
}

TEST_F(Prompts, ResetsWriteThePlaceholdersOnTheScreenOnly) {
    con::attach(keys);
    clr_dist_data();
    clr_loc_lat_lng();
    EXPECT_EQ(up_field(), "##.##");
    EXPECT_EQ(over_field(), "##.##");
    EXPECT_EQ(loc_lat_field(), " dd mm ss");
    EXPECT_EQ(loc_lng_field(), "ddd mm ss");
}

}  // namespace
