/*
 * Runs the console's cursor, window, output and key calls on a scripted backend and reads the
 * screen back cell by cell. The fixture attaches its own backend before each test, and the blank
 * screen and home cursor the tests start from rest on that attach. Screen checks use absolute
 * positions, while gotoxy, wherex and wherey count from the window's corner, so many expected
 * numbers differ by the window's offset. Bells and elapsed time are read from the backend itself.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/scripted.h"
#include "screen_text.h"

namespace {

class Console : public ::testing::Test {
protected:
    void SetUp() override { con::attach(keys); }
    con::scripted keys;
};

TEST_F(Console, GotoxyIsRelativeToTheWindowAndIgnoresPositionsOutsideIt) {
    con::window(10, 5, 20, 8);
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 1);
    con::gotoxy(3, 2);
    con::cprintf("A");
    EXPECT_EQ(con::char_at(12, 6), 'A');
    con::gotoxy(12, 1);  // past the right edge
    con::gotoxy(1, 5);   // past the bottom
    con::gotoxy(0, 1);
    // Still just after the A, at column 3 + 1 in row 2: each of the three moves above was dropped
    // whole, not clipped to the edge.
    EXPECT_EQ(con::wherex(), 4);
    EXPECT_EQ(con::wherey(), 2);
}

TEST_F(Console, TheWindowsEdgeCellsAreInsideIt) {
    struct {
        int left, top, right, bottom;  // the window
        int col, row;                  // gotoxy, relative
        int abs_col, abs_row;          // where the cursor lands
    } cases[] = {
        {10, 5, 20, 8, 11, 1, 20, 5},                                 // last column
        {10, 5, 20, 8, 11, 4, 20, 8},                                 // bottom-right cell
        {10, 5, 20, 8, 1, 4, 10, 8},                                  // last row
        {1, 1, 80, 25, 80, 25, 80, 25}, {5, 1, 5, 25, 1, 25, 5, 25},  // one column
        {1, 25, 80, 25, 80, 1, 80, 25},                               // one row
    };
    for (const auto& c : cases) {
        con::window(c.left, c.top, c.right, c.bottom);
        con::gotoxy(c.col, c.row);
        // The star is read back from the cell it was put in, so the bottom-right cases also fail
        // if filling that cell scrolls at once.
        con::printf("*");
        EXPECT_EQ(con::char_at(c.abs_col, c.abs_row), '*')
            << c.left << "," << c.top << " " << c.col;
        con::attach(keys);
    }
}

TEST_F(Console, AOneColumnWindowWrapsEveryCharacterToTheNextRow) {
    con::window(5, 1, 5, 25);
    EXPECT_EQ(con::wherex(), 1);
    con::cprintf("ab");
    EXPECT_EQ(test::text(1, 5, 5), "a");
    EXPECT_EQ(test::text(2, 5, 5), "b");
}

TEST_F(Console, BackspaceAfterTheBottomRightCellStepsBackOntoIt) {
    con::gotoxy(79, 25);
    // A fills column 79 and B column 80, where the wrap waits for another character; the backspace
    // therefore lands on 80 and C replaces B.
    con::cprintf("AB\bC");
    EXPECT_EQ(test::text(25, 78, 80), " AC");
    EXPECT_EQ(test::text(24, 1, 3), "   ");  // nothing scrolled
    EXPECT_EQ(con::wherex(), 80);
}

TEST_F(Console, AttributeOutputWrapsAtTheWindowEdgeAndScrollsAtItsBottom) {
    con::window(1, 24, 4, 25);
    con::textattr(0x1E);
    con::cprintf("abcdefgh");
    EXPECT_EQ(test::text(24, 1, 5), "abcd ");
    EXPECT_EQ(test::text(25, 1, 5), "efgh ");
    EXPECT_EQ(test::attrs(25, 1, 5), "NNNNP");
    // Eight characters filled the 4 by 2 window without scrolling; the i is the first to need a
    // new row.
    con::cprintf("ij");  // the window scrolls up one row
    EXPECT_EQ(test::text(24, 1, 4), "efgh");
    EXPECT_EQ(test::text(25, 1, 4), "ij  ");
    EXPECT_EQ(test::text(23, 1, 4), "    ");
}

TEST_F(Console, BackspaceMovesLeftWithinTheWindowAndWritesNothing) {
    con::window(5, 1, 80, 25);
    // Two backspaces reach column 1 and the other two stay there, so X replaces a and b survives.
    con::cprintf("ab\b\b\b\bX");
    EXPECT_EQ(test::text(1, 5, 6), "Xb");
    EXPECT_EQ(con::wherex(), 2);
}

TEST_F(Console, PlainOutputKeepsEachCellsAttributeAndRingsOnSeven) {
    con::textattr(0x70);
    con::cprintf("    ");
    con::textattr(0x1E);
    con::gotoxy(1, 1);
    con::printf("%5.2f", 3.14159);
    EXPECT_EQ(test::text(1, 1, 5), " 3.14");
    // Four of the five characters fall on cells already 0x70 (R), the last on an untouched one
    // (P); the current 0x1E shows nowhere.
    EXPECT_EQ(test::attrs(1, 1, 5), "RRRRP");
    con::printf("%c", 7);
    EXPECT_EQ(keys.bells(), 1);
    EXPECT_EQ(con::wherex(), 6);
}

TEST_F(Console, ClreolAndClrscrFillTheWindowInTheCurrentAttribute) {
    con::cprintf("0123456789");
    con::gotoxy(4, 1);
    con::textattr(0x70);
    con::clreol();
    EXPECT_EQ(test::text(1, 1, 5), "012  ");
    EXPECT_EQ(test::attrs(1, 1, 4), "PPPR");
    EXPECT_EQ(con::wherex(), 4);
    con::window(2, 2, 3, 3);
    con::textattr(0x1E);
    con::clrscr();
    EXPECT_EQ(test::attrs(2, 1, 4), "PNNP");
    EXPECT_EQ(test::attrs(3, 1, 4), "PNNP");
    EXPECT_EQ(test::attrs(4, 1, 4), "PPPP");
}

TEST_F(Console, BlockCopiesUseAbsoluteCoordinatesAndRejectRectanglesOffScreen) {
    con::gotoxy(5, 25);
    con::textattr(0x1E);
    con::cprintf("XY");
    // Two bytes a cell, character then attribute: room for two cells, the largest copy that
    // succeeds below.
    unsigned char saved[4] = {};
    con::window(1, 25, 80, 25);
    ASSERT_TRUE(con::gettext(5, 25, 6, 25, saved));
    EXPECT_EQ(saved[0], 'X');
    EXPECT_EQ(saved[1], 0x1E);
    EXPECT_EQ(saved[2], 'Y');
    ASSERT_TRUE(con::puttext(1, 1, 2, 1, saved));
    EXPECT_EQ(test::text(1, 1, 2), "XY");
    EXPECT_EQ(test::attrs(1, 1, 2), "NN");
    EXPECT_EQ(con::wherex(), 1);                       // the cursor stays
    ASSERT_TRUE(con::gettext(80, 25, 80, 25, saved));  // one cell, the last
    ASSERT_TRUE(con::gettext(1, 1, 1, 2, saved));      // one column
    EXPECT_FALSE(con::gettext(80, 1, 81, 1, saved));
    EXPECT_FALSE(con::puttext(2, 1, 1, 1, saved));
}

TEST_F(Console, ExtendedKeysArriveAsZeroThenTheScanCode) {
    keys.press({con::ext_key(72), con::pc_key('a')});
    // Scripted keys do not count as waiting until read; after the 0 is taken, the scan code still
    // owed does.
    EXPECT_FALSE(con::kbhit());
    EXPECT_EQ(con::getch(), 0);
    EXPECT_TRUE(con::kbhit());
    EXPECT_EQ(con::getch(), 72);
    EXPECT_EQ(con::getche(), 'a');
    EXPECT_EQ(con::char_at(1, 1), 'a');
    EXPECT_THROW(con::getch(), con::session_ended);
}

TEST_F(Console, DelayRunsOnTheBackendsClock) {
    con::delay(0);
    EXPECT_EQ(keys.clock_ms(), 0);
    con::delay(3000);
    EXPECT_EQ(keys.clock_ms(), 3000);
}

}  // namespace
