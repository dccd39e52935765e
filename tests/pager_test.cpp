// The info pager driven by keys through the scripted console: the page each
// key turns to and its bell, keys typed while a page is drawn, and the
// worksheet after Esc.
#include "worksheet/pager.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/scripted.h"
#include "screen_text.h"
#include "worksheet/quadfix.h"

namespace {

using con::ext_key;
using con::key_codes;
using con::pc_key;

const key_codes enter = pc_key(13), esc = pc_key(27);
const key_codes home = ext_key(0x47), up = ext_key(0x48), pg_up = ext_key(0x49);
const key_codes end = ext_key(0x4F), down = ext_key(0x50), pg_dn = ext_key(0x51);
const key_codes alt_n = ext_key(0x31), f1 = ext_key(59), left = ext_key(75);

// What the screen showed when the program waited for a key.
struct moment {
    int page;    // the page number on the status line, 0 when there is none
    int bells;   // bells rung so far
    bool drawn;  // a page was drawn since the last wait
    std::string image;
};

int page_on_status_line() {
    if (test::text(25, 1, 7) != "[SCRN# ") return 0;
    return con::char_at(8, 25) - '0';
}

// The keys of a script, each typed when the program waits for one, and a
// burst of keys typed right after each of them, while the program answers
// it. At every wait it notes what the screen shows. To see whether a page
// was drawn, it leaves a mark in the status line's last cell, which only
// the drawing of a page clears.
class watching_user final : public con::backend {
public:
    watching_user(const std::vector<key_codes>& script, const std::vector<key_codes>& burst)
        : burst_(burst) {
        for (const key_codes& k : script) keys_.press({k});
    }
    void show(const unsigned char* image, int col, int row) override {
        keys_.show(image, col, row);
    }
    void bell() override { keys_.bell(); }
    void sleep(int ms) override { keys_.sleep(ms); }
    bool next_key(key_codes& key, bool wait) override {
        if (!typed_.empty()) {
            key = typed_.front();
            typed_.pop_front();
            return true;
        }
        if (wait) note_moment();
        if (!keys_.next_key(key, wait)) return false;
        if (wait) typed_.assign(burst_.begin(), burst_.end());
        return true;
    }
    std::vector<moment> moments;

private:
    static constexpr unsigned char mark = '#';
    void note_moment() {
        int pg = page_on_status_line();
        bool drawn = pg != 0 && con::char_at(80, 25) != mark;
        moments.push_back(
            {pg, keys_.bells(), drawn,
             std::string(reinterpret_cast<const char*>(con::image()), con::image_bytes)});
        if (pg == 0) return;
        unsigned char cell[2] = {mark, con::attr_at(80, 25)};
        con::puttext(80, 25, 80, 25, cell);
    }
    con::scripted keys_;
    std::vector<key_codes> burst_;
    std::deque<key_codes> typed_;
};

void worksheet() { quadfix(); }

struct key_case {
    const char* name;
    int shown;
    key_codes key;
    int after;
    bool bell;
    bool drawn;
};

// Page shown, key, page after, bell, page drawn.
// clang-format off
const key_case key_cases[] = {
    {"Enter",    1, enter,        2, false, true},
    {"Enter",    6, enter,        6, true,  false},
    {"Down",     3, down,         4, false, true},
    {"Down",     6, down,         6, true,  false},
    {"PgDn",     5, pg_dn,        6, false, true},
    {"PgDn",     6, pg_dn,        6, true,  false},
    {"P",        1, pc_key('P'),  2, false, true},
    {"P",        6, pc_key('P'),  6, true,  false},
    {"Q",        4, pc_key('Q'),  5, false, true},
    {"Q",        6, pc_key('Q'),  6, true,  false},
    {"Up",       2, up,           1, false, true},
    {"Up",       1, up,           1, true,  false},
    {"PgUp",     6, pg_up,        5, false, true},
    {"PgUp",     1, pg_up,        1, true,  false},
    {"H",        3, pc_key('H'),  2, false, true},
    {"H",        1, pc_key('H'),  1, true,  false},
    {"I",        2, pc_key('I'),  1, false, true},
    {"I",        1, pc_key('I'),  1, true,  false},
    {"Home",     4, home,         1, false, true},
    {"Home",     1, home,         1, true,  false},
    {"G",        6, pc_key('G'),  1, false, true},
    {"G",        1, pc_key('G'),  1, true,  false},
    {"End",      1, end,          6, false, true},
    {"End",      6, end,          6, true,  false},
    {"O",        2, pc_key('O'),  6, false, true},
    {"O",        6, pc_key('O'),  6, true,  false},
    {"1",        6, pc_key('1'),  1, false, true},
    {"4",        1, pc_key('4'),  4, false, true},
    {"6",        3, pc_key('6'),  6, false, true},
    {"2 on 2",   2, pc_key('2'),  2, false, true},
    {"1 on 1",   1, pc_key('1'),  1, false, true},
    {"Alt+N",    4, alt_n,        1, false, true},
    {"0",        3, pc_key('0'),  3, false, false},
    {"7",        3, pc_key('7'),  3, false, false},
    {"8",        3, pc_key('8'),  3, false, false},
    {"9",        3, pc_key('9'),  3, false, false},
    {"g",        3, pc_key('g'),  3, false, false},
    {"h",        3, pc_key('h'),  3, false, false},
    {"i",        3, pc_key('i'),  3, false, false},
    {"o",        3, pc_key('o'),  3, false, false},
    {"p",        3, pc_key('p'),  3, false, false},
    {"q",        3, pc_key('q'),  3, false, false},
    {"A",        3, pc_key('A'),  3, false, false},
    {"?",        3, pc_key('?'),  3, false, false},
    {"blank",    3, pc_key(' '),  3, false, false},
    {"Tab",      3, pc_key(9),    3, false, false},
    {"code 255", 3, pc_key(255),  3, false, false},
    {"F1",       3, f1,           3, false, false},
    {"Left",     3, left,         3, false, false},
};
// clang-format on

class Pager : public ::testing::Test {
protected:
    // Runs `program` until the script ends; what the user saw at each wait.
    const std::vector<moment>& run(const std::vector<key_codes>& script,
                                   const std::vector<key_codes>& burst = {},
                                   void (*program)() = worksheet) {
        user = std::make_unique<watching_user>(script, burst);
        con::attach(*user);
        con::textattr(0x07);
        try {
            program();
        } catch (const con::session_ended&) {
        }
        return user->moments;
    }

    // Opens the pages, goes to the page the case starts on with Enter, and
    // presses the case's key.
    void check_key_table(const std::vector<key_codes>& burst) {
        for (const key_case& c : key_cases) {
            std::vector<key_codes> script{pc_key('?')};
            for (int pg = 1; pg < c.shown; ++pg) script.push_back(enter);
            script.push_back(c.key);
            const std::vector<moment>& m = run(script, burst);
            SCOPED_TRACE(std::string(c.name) + " on page " + std::to_string(c.shown));
            // One moment before '?', one per page on the way, one after the key.
            ASSERT_EQ(m.size(), static_cast<size_t>(c.shown) + 2);
            const moment &before = m[c.shown], &after = m[c.shown + 1];
            ASSERT_EQ(before.page, c.shown);
            EXPECT_EQ(after.page, c.after);
            EXPECT_EQ(after.bells - before.bells, c.bell ? 1 : 0);
            EXPECT_EQ(after.drawn, c.drawn);
        }
    }

    std::unique_ptr<watching_user> user;
};

TEST_F(Pager, EachKeyTurnsToItsPageOrRingsTheBellAtAnEnd) { check_key_table({}); }

TEST_F(Pager, KeysTypedWhileAPageIsDrawnAreDropped) {
    check_key_table({esc, end, pc_key('3'), home, enter, ext_key(0x47)});
}

TEST_F(Pager, OpensOnPageOneAndDrawsItWithItsStatusLine) {
    const std::vector<moment>& m = run({pc_key('?')});
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].bells, m[0].bells);  // opening rings no bell
    for (int row = 1; row <= info_lines; ++row) {
        EXPECT_EQ(test::text(row), map_info[0][row - 1]) << row;
        EXPECT_EQ(test::attrs(row), std::string(80, 'N')) << row;
    }
    EXPECT_EQ(test::text(25, 1, 79),
              "[SCRN# 1 of 6]▒PRESS:▒<ENTER>▒<↓>▒<Pg Dn>▒<↑>▒<Pg Up>▒▒+++ <Esc> to EXIT +++▒  ");
    // Columns 78 to 80 keep the plain attribute in force when the page was cleared.
    EXPECT_EQ(test::attrs(25), std::string(77, 'R') + "PPP");
    EXPECT_EQ(con::wherex(), 78);
    EXPECT_EQ(con::wherey(), 25);
    EXPECT_EQ(con::current_attr(), 0x07);
}

TEST_F(Pager, EveryPageShowsItsTextAndItsNumber) {
    const std::vector<moment>& m = run({pc_key('?'), enter, enter, enter, enter, enter});
    ASSERT_EQ(m.size(), 7u);
    for (int pg = 1; pg <= info_pages; ++pg) {
        const std::string& image = m[pg].image;
        EXPECT_EQ(m[pg].page, pg);
        for (int ln = 1; ln <= info_lines; ++ln)
            for (int col = 1; col <= 80; ++col)
                ASSERT_EQ(image[con::cell_offset(col, ln)], map_info[pg - 1][ln - 1][col - 1])
                    << "page " << pg << " line " << ln << " column " << col;
    }
}

TEST_F(Pager, EscBringsBackTheWorksheetCellForCellAndTheNextOpeningStartsAgain) {
    const std::vector<moment>& m =
        run({down, down, pc_key('?'), end, pc_key('3'), esc, pc_key('/'), pg_dn, esc});
    ASSERT_EQ(m.size(), 10u);
    const moment& worksheet = m[2];  // map 3 selected, waiting for '?'
    EXPECT_EQ(worksheet.page, 0);
    EXPECT_EQ(m[3].page, 1);
    EXPECT_EQ(m[5].page, 3);
    EXPECT_EQ(m[6].page, 0);
    EXPECT_TRUE(m[6].image == worksheet.image);
    EXPECT_EQ(m[7].page, 1);  // '/' opens them again, on the first page
    EXPECT_EQ(m[8].page, 2);
    EXPECT_TRUE(m[9].image == worksheet.image);
    EXPECT_EQ(m[9].bells, worksheet.bells);
    EXPECT_EQ(con::wherex(), 79);
    EXPECT_EQ(con::wherey(), 25);
}

// Three pages: the digits and End stop at the third.
void three_pages() { help(map_info, 2); }

TEST_F(Pager, TheLastPageIsTheOneTheCallerNames) {
    const std::vector<moment>& m =
        run({end, pc_key('4'), enter, pc_key('2'), home, esc}, {}, three_pages);
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(test::text(25, 1, 15), "[SCRN# 1 of 3]▒");
    const int pages[] = {1, 3, 3, 3, 2, 1};
    const int bells[] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m[i].page, pages[i]) << i;
        EXPECT_EQ(m[i].bells, bells[i]) << i;
    }
}

}  // namespace
