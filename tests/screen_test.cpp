/*
 * Checks the screen helpers on the scripted console, reading cells, attributes, cursor and bell
 * count back after each call. The fixture attaches its own key script before each test, so typed
 * keys and bells start afresh.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "console/scripted.h"
#include "screen_text.h"

namespace {

class ScreenRoutines : public ::testing::Test {
protected:
    void SetUp() override { con::attach(keys); }
    con::scripted keys;
};

TEST_F(ScreenRoutines, ClrKybrdDropsBothCodesOfAnExtendedKey) {
    // The extended key arrives as two codes, so three must go: 0, 80 and 'q'. The pressed z has to
    // survive for getch.
    keys.type_ahead({con::ext_key(80), con::pc_key('q')}).press("z");
    clr_kybrd();
    EXPECT_FALSE(con::kbhit());
    EXPECT_EQ(con::getch(), 'z');
}

TEST_F(ScreenRoutines, RevPrintfWritesReverseAndLeavesPlain) {
    con::textattr(0x1E);
    con::gotoxy(1, 25);
    // Five characters leave the cursor at column 6; two backspaces bring it to 4, on the blank
    // between the brackets, erasing nothing.
    rev_printf("ab< >\b\b");
    EXPECT_EQ(test::text(25, 1, 5), "ab< >");
    EXPECT_EQ(test::attrs(25, 1, 6), "RRRRRP");
    EXPECT_EQ(con::current_attr(), 0x07);
    EXPECT_EQ(con::wherex(), 4);
}

TEST_F(ScreenRoutines, ClrCmdLineClearsRow25InTheCurrentAttribute) {
    con::gotoxy(1, 25);
    rev_printf("PROMPT");
    clr_cmd_line();
    EXPECT_EQ(test::text(25), std::string(80, ' '));
    EXPECT_EQ(test::attrs(25), std::string(80, 'P'));
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 25);
}

TEST_F(ScreenRoutines, BeepRingsAndMovesNothing) {
    con::gotoxy(7, 3);
    beep();
    EXPECT_EQ(keys.bells(), 1);
    EXPECT_EQ(con::wherex(), 7);
    EXPECT_EQ(con::char_at(7, 3), ' ');
}

TEST_F(ScreenRoutines, PushThenPopRestoresEveryCell) {
    for (int row = 1; row <= con::screen_rows; ++row) {
        // A different attribute and number on each row make a lost or shifted row show in the byte
        // comparison.
        con::textattr(row);
        con::gotoxy(1, row);
        con::cprintf("%02d", row);
    }
    unsigned char before[con::image_bytes];
    std::memcpy(before, con::image(), sizeof before);
    con::window(1, 25, 80, 25);
    push_scrn();
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 1);
    con::textattr(0x1E);
    con::clrscr();
    pop_scrn();
    EXPECT_EQ(std::memcmp(before, con::image(), sizeof before), 0);
}

}  // namespace
