// The whole program driven by keys through the scripted console.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "console/scripted.h"
#include "program_run.h"
#include "screen_text.h"

namespace {

using con::ext_key;
using con::pc_key;

constexpr int scan_up = 72, scan_down = 80;

// The lines come without their newlines; index 24 of the start-up text is screen row 25, the
// command line.
std::vector<std::string> fixture_lines(const char* name) {
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string screen_text() {
    std::string s;
    for (int row = 1; row <= con::screen_rows; ++row) s += test::text(row) + "\n";
    return s;
}

// One letter stands for each cell, such as R for reverse and P for plain.
std::string screen_attrs() {
    std::string s;
    for (int row = 1; row <= con::screen_rows; ++row) s += test::attrs(row) + "\n";
    return s;
}

std::string blank_screen(char cell) {
    std::string s;
    for (int row = 1; row <= con::screen_rows; ++row)
        s += std::string(con::screen_cols, cell) + "\n";
    return s;
}

// Each run starts the program afresh. Tests with several cases assign a new con::scripted first,
// so that keys, bells and clock of one case do not carry over into the next.
class Worksheet : public ::testing::Test {
protected:
    // Runs the program until the quit (its status) or the end of the script.
    int run() { return test::run_program(keys); }
    // Maps whose row in the Maps box is highlighted.
    static std::vector<int> highlighted_maps() {
        std::vector<int> maps;
        // Map n has screen row n + 6, columns 2 to 35, so all 34 cells must be reverse to count. A
        // second number in the list means that an earlier highlight was not undone.
        for (int n = 1; n <= 7; ++n)
            if (test::attrs(n + 6, 2, 35) == std::string(34, 'R')) maps.push_back(n);
        return maps;
    }
    // What run() returns when the keys run out with the program still going; a confirmed quit
    // returns 0 instead.
    static constexpr int script_ended = con::scripted::ended_status;
    con::scripted keys;
};

TEST_F(Worksheet, StartsWithOneBellAndTheWorksheetCellForCell) {
    EXPECT_EQ(run(), script_ended);
    EXPECT_EQ(keys.bells(), 1);
    std::string expected_text, expected_attrs;
    for (const std::string& line : fixture_lines("startup_text.txt")) expected_text += line + "\n";
    for (const std::string& line : fixture_lines("startup_attrs.txt"))
        expected_attrs += line + "\n";
    EXPECT_EQ(screen_text(), expected_text);
    EXPECT_EQ(screen_attrs(), expected_attrs);
    // The cursor waits on the blank between "<" and ">" at the end of the command line.
    EXPECT_EQ(con::wherex(), 79);
    EXPECT_EQ(con::wherey(), 25);
}

// Map 1 is selected at the start, so Up steps to 0 and wraps to 7, and a second Up gives 6. After
// M and 7, Down steps to 8 and wraps to 1. Arrows ring no bell; the second bell in the last case
// is the map prompt's.
TEST_F(Worksheet, ArrowsMoveTheHighlightAndWrap) {
    struct {
        std::vector<con::key_codes> keys;
        int selected;
        int bells;
    } cases[] = {
        {{ext_key(scan_down)}, 2, 1},
        {{ext_key(scan_up)}, 7, 1},
        {{ext_key(scan_up), ext_key(scan_down)}, 1, 1},
        {{ext_key(scan_up), ext_key(scan_up)}, 6, 1},
        {{pc_key('M'), pc_key('7'), ext_key(scan_down)}, 1, 2},
    };
    for (const auto& c : cases) {
        keys = con::scripted();
        for (const con::key_codes& k : c.keys) keys.press({k});
        run();
        EXPECT_EQ(highlighted_maps(), std::vector<int>{c.selected});
        EXPECT_EQ(keys.bells(), c.bells);
    }
}

TEST_F(Worksheet, MapByNumberTakesTheDigitsOneToSeven) {
    for (int n = 1; n <= 7; ++n) {
        keys = con::scripted();
        keys.press({pc_key('M'), pc_key(static_cast<unsigned char>('0' + n))});
        run();
        EXPECT_EQ(highlighted_maps(), std::vector<int>{n});
        EXPECT_EQ(keys.bells(), 2) << n;
    }
    keys = con::scripted();
    keys.press("m7");
    run();
    EXPECT_EQ(highlighted_maps(), std::vector<int>{7});
}

// '0' and '8' lie just outside the accepted digits. The three bells are start-up, prompt and
// refusal, and the command loop then restores row 25 before it waits for the next key.
TEST_F(Worksheet, MapByNumberRejectsEveryOtherKeyWithTheBell) {
    const con::key_codes rejected[] = {pc_key('0'), pc_key('8'), pc_key('a'),
                                       pc_key(13),  pc_key(27),  pc_key(200)};
    for (const con::key_codes& k : rejected) {
        keys = con::scripted();
        keys.press({pc_key('M'), k});
        run();
        EXPECT_EQ(highlighted_maps(), std::vector<int>{1}) << int(k.code[0]);
        EXPECT_EQ(keys.bells(), 3) << int(k.code[0]);
        EXPECT_EQ(test::text(25), fixture_lines("startup_text.txt")[24]) << int(k.code[0]);
    }
}

// The prompt reads only the leading 0 of the arrow and refuses it. The 80 left behind equals 'P',
// so if the command loop did not drop it, PLOT would start and ring a fourth bell.
TEST_F(Worksheet, MapByNumberWithAnArrowDiscardsItsScanCode) {
    keys.press({pc_key('M'), ext_key(scan_down)});
    run();
    EXPECT_EQ(highlighted_maps(), std::vector<int>{1});
    EXPECT_EQ(keys.bells(), 3);  // start-up, prompt, rejection: the scan code is no command
}

// The echo has to be caught at the bell, because the command line is redrawn right after the
// refusal. The prompt fills columns 1 to 17 in reverse, column 18 is a blank, and the typed key
// lands in column 19.
TEST_F(Worksheet, MapPromptEchoesTheKeyAfterIt) {
    keys.press("M9");
    run();
    // The bell for the refused digit rings with the echo on the screen.
    const unsigned char* shown = keys.shown_at_last_bell();
    std::string line;
    for (int col = 1; col <= 19; ++col) line += static_cast<char>(shown[con::cell_offset(col, 25)]);
    EXPECT_EQ(line, "PRESS Map # 1..6: 9");
    EXPECT_EQ(shown[con::cell_offset(17, 25) + 1], 0x70);
    EXPECT_EQ(shown[con::cell_offset(19, 25) + 1], 0x07);
    EXPECT_EQ(keys.bells(), 3);
}

// Had the keys typed during the delay been kept, Down would have moved the highlight to map 2, and
// q with y would have ended the run with status 0.
TEST_F(Worksheet, BannerHoldsThreeSecondsAndDropsKeysTypedMeanwhile) {
    keys.press("V").press_during_delay({ext_key(scan_down), pc_key('q'), pc_key('y')});
    EXPECT_EQ(run(), script_ended);
    EXPECT_EQ(keys.clock_ms(), 3000);
    EXPECT_EQ(keys.bells(), 2);
    EXPECT_EQ(highlighted_maps(), std::vector<int>{1});
    EXPECT_EQ(test::text(25), fixture_lines("startup_text.txt")[24]);

    keys = con::scripted();
    keys.press("v");
    run();
    std::string banner;
    const unsigned char* shown = keys.shown_at_last_delay();
    // The banner is read as the unbroken run of reverse cells from column 1, so its length is
    // measured too; at most 79 characters leave the last cell of the screen free.
    for (int col = 1; col <= 80 && shown[con::cell_offset(col, 25) + 1] == 0x70; ++col)
        banner += static_cast<char>(shown[con::cell_offset(col, 25)]);
    EXPECT_NE(banner.find("QUADFIX"), std::string::npos) << banner;
    EXPECT_NE(banner.find("Edit DATE: 8/31/95"), std::string::npos) << banner;
    EXPECT_LE(banner.size(), 79u);
}

// The first run gives the picture to compare with. X is a listed command that does nothing, so
// only the start-up bell rings, where an unlisted key would add one.
TEST_F(Worksheet, XDoesNothing) {
    run();
    std::string before = screen_text() + screen_attrs();
    keys = con::scripted();
    keys.press("Xx");
    run();
    EXPECT_EQ(screen_text() + screen_attrs(), before);
    EXPECT_EQ(keys.bells(), 1);
}

// An extended key arrives as 0 and runs the arrow command, which reads the scan code and rings for
// anything but 72 and 80. Reading it matters: 77 is also 'M' and 81 is also 'Q', which would
// otherwise run as commands.
TEST_F(Worksheet, KeysThatNameNoCommandRingTheBellAndChangeNothing) {
    const con::key_codes others[] = {
        pc_key('I'), pc_key('i'), pc_key('A'), pc_key('1'),  pc_key(9),   pc_key(128),
        pc_key(255), ext_key(75), ext_key(77), ext_key(73),  ext_key(81), ext_key(71),
        ext_key(79), ext_key(59), ext_key(68), ext_key(133), ext_key(134)};
    for (const con::key_codes& k : others) {
        keys = con::scripted();
        keys.press({k});
        run();
        EXPECT_EQ(keys.bells(), 2) << int(k.code[0]) << " " << int(k.code[1]);
        EXPECT_EQ(highlighted_maps(), std::vector<int>{1});
        EXPECT_EQ(test::text(25), fixture_lines("startup_text.txt")[24]);
    }
}

// The prompt prints 45 characters and then two backspaces, which take the cursor from column 46
// back to 44, the blank between the brackets. The script ends there, so the question is still on
// the screen.
TEST_F(Worksheet, QuitQuestionAsksWithTheCursorInsideTheBrackets) {
    keys.press("q");
    run();
    EXPECT_EQ(test::text(25, 1, 45), "DO YOU REALLY WANT TO QUIT <Y>es or <N>o? < >");
    EXPECT_EQ(test::attrs(25), std::string(45, 'R') + std::string(35, 'P'));
    EXPECT_EQ(con::wherex(), 44);
    EXPECT_EQ(keys.bells(), 2);
}

// Enter and Esc ask the same question as Q. The plain attribute is set before the screen is
// cleared, so every cell must come out plain.
TEST_F(Worksheet, YesEndsTheRunWithAClearedScreen) {
    for (unsigned char quit : {'\r', '\x1b', 'Q', 'q'})
        for (unsigned char yes : {'y', 'Y'}) {
            keys = con::scripted();
            keys.press({pc_key(quit), pc_key(yes)});
            EXPECT_EQ(run(), 0) << quit << yes;
            EXPECT_EQ(screen_text(), blank_screen('\x20'));
            EXPECT_EQ(screen_attrs(), blank_screen('P'));
        }
}

// The two bells are start-up and the question. For the Up arrow the question reads only the 0; the
// 72 after it is 'H', no command, and would ring a third bell if it were not dropped.
TEST_F(Worksheet, AnyOtherAnswerGoesBackToTheWorksheetSilently) {
    for (con::key_codes no :
         {pc_key('n'), pc_key('N'), pc_key('\r'), pc_key(27), pc_key(' '), ext_key(scan_up)}) {
        keys = con::scripted();
        keys.press({pc_key('Q'), no});
        EXPECT_EQ(run(), script_ended);
        EXPECT_EQ(keys.bells(), 2);
        EXPECT_EQ(highlighted_maps(), std::vector<int>{1});
        EXPECT_EQ(test::text(25), fixture_lines("startup_text.txt")[24]);
    }
}

}  // namespace
