// The line editor, driven by keys through the scripted console.
#include "console/get_kybrd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/keymap.h"
#include "console/scripted.h"
#include "screen_text.h"

namespace {

using con::ext_key;
using con::pc_key;

constexpr int first_col = 10;  // where the echo begins on the command line

// The entry and the echo are kept apart because they can differ: after 123 and Esc the caller gets
// five blanks, while the screen still shows 123.
struct editor_case {
    const char* what;
    int limit;
    std::vector<con::key_codes> keys;
    std::string entry;  // what the caller gets back, blanks to the limit
    std::string shown;  // the command line from first_col on, as long as `entry`
    int bells;
};

// The cast keeps a character above 127 from turning negative where char is signed.
std::vector<con::key_codes> typed(const std::string& text) {
    std::vector<con::key_codes> keys;
    for (char c : text) keys.push_back(pc_key(static_cast<unsigned char>(c)));
    return keys;
}

// Joins runs of keys in typing order, so that a case can mix text with keys that have no
// character.
std::vector<con::key_codes> operator+(std::vector<con::key_codes> a,
                                      const std::vector<con::key_codes>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const con::key_codes enter = pc_key(13), esc = pc_key(27), backspace = pc_key(8);
// As characters, 72 and 81 are H and Q, so an editor that dropped just the leading 0 of these keys
// would put a letter into the entry.
const con::key_codes up = ext_key(72), page_down = ext_key(81);

// With a limit of 5, the 6 of 123456 rings once and is refused; Backspace then takes out the 5 and
// leaves 1234 and a blank. An extended key is two codes, 0 and a scan code, and on a full field
// two bells are expected for it.
const editor_case cases[] = {
    {"a key past the limit rings and is not shown", 5, typed("123456\r"), "12345", "12345", 1},
    {"Backspace at the limit removes the last", 5, typed("123456") + std::vector{backspace, enter},
     "1234 ", "1234 ", 1},
    {"Backspace rubs out a lone character", 5, typed("a") + std::vector{backspace} + typed("b\r"),
     "b    ", "b    ", 0},
    {"Backspace on an empty field does nothing", 5,
     std::vector{backspace, backspace} + typed("12\r"), "12   ", "12   ", 0},
    {"a cursor key on a field not full is dropped", 5,
     typed("12") + std::vector{up, page_down} + typed("3\r"), "123  ", "123  ", 0},
    {"a cursor key on a full field rings twice", 5, typed("12345") + std::vector{up, enter},
     "12345", "12345", 2},
    {"an unknown key on a full field rings twice", 5,
     typed("12345") + std::vector{ext_key(con::unknown_scan), enter}, "12345", "12345", 2},
    {"Tab, Ctrl keys and codes 128 to 255 are dropped silently", 5,
     std::vector{pc_key(9), pc_key(1), pc_key(17), pc_key(19), pc_key(28), pc_key(128), pc_key(200),
                 pc_key(255)} +
         typed("7\r"),
     "7    ", "7    ", 0},
    {"code 127 is a character", 3, std::vector{pc_key(127), enter}, "\x7f  ", "\u2302  ", 0},
    {"Esc empties the entry and leaves the echo", 5, typed("123") + std::vector{esc}, "     ",
     "123  ", 0},
    {"Esc on a full field", 5, typed("12345") + std::vector{esc}, "     ", "12345", 0},
    {"Enter on an empty field", 8, typed("\r"), "        ", "        ", 0},
    {"a blank is a character like any other", 8, typed(" 34 05\r"), " 34 05  ", " 34 05  ", 0},
    {"a limit of 1", 1, typed("ab\r"), "a", "a", 1},
};

TEST(LineEditor, KeysGiveTheEntryTheEchoAndTheBells) {
    for (const editor_case& c : cases) {
        con::scripted keys;
        con::attach(keys);
        for (const con::key_codes& k : c.keys) keys.press({k});
        con::gotoxy(first_col, 25);
        char entry[15];
        // Filled with x, the buffer shows whether the call itself wrote the blanks up to the limit
        // and the terminator after them.
        std::memset(entry, 'x', sizeof entry);
        get_kybrd(entry, c.limit);
        EXPECT_EQ(std::string(entry), c.entry) << c.what;
        EXPECT_EQ(entry[c.limit], '\0') << c.what;
        EXPECT_EQ(test::text(25, first_col, first_col + c.limit - 1), c.shown) << c.what;
        EXPECT_EQ(keys.bells(), c.bells) << c.what;
    }
}

TEST(LineEditor, EchoesInThePlainAttributeAndRubsOutInPlace) {
    con::scripted keys;
    con::attach(keys);
    keys.press("ab").press({backspace}).press("c\r");
    con::gotoxy(first_col, 25);
    // Set to something other than 0x07, so that an echo in the current colour would be noticed.
    con::textattr(0x70);
    char entry[15];
    get_kybrd(entry, 5);
    EXPECT_EQ(std::string(entry), "ac   ");
    EXPECT_EQ(test::text(25, first_col, first_col + 2), "ac ");
    EXPECT_EQ(test::attrs(25, first_col, first_col + 2), "PPP");  // plain output keeps 0x07
    // The a is in column 10 and the c in 11, where the b was rubbed out; Enter leaves the cursor
    // in 12.
    EXPECT_EQ(con::wherex(), first_col + 2);
}

TEST(LineEditor, LeavesKeysTypedAheadToTheCaller) {
    con::scripted keys;
    con::attach(keys);
    // The 9 is waiting before the call; an editor that first cleared waiting keys would return
    // five blanks.
    keys.type_ahead({pc_key('9')}).press("\r");
    con::gotoxy(first_col, 25);
    char entry[15];
    get_kybrd(entry, 5);
    EXPECT_EQ(std::string(entry), "9    ");  // a key typed ahead is the caller's to drop
}

}  // namespace
