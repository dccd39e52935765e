// A browser's keydown events to the PC's key codes: the same codes as the
// terminal's keys give, and the keys left to the browser.
#include "console/dom_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> codes(const con::key_codes& k) {
    return std::vector<int>(k.code, k.code + k.count);
}

struct dom_case {
    const char* key;
    bool ctrl, alt, shift;
    std::vector<int> codes;  // empty: the browser's
};

// Written apart from the program's table, from the PC keyboard's codes.
const dom_case cases[] = {
    {"ArrowUp", false, false, false, {0, 72}},
    {"ArrowDown", false, false, false, {0, 80}},
    {"ArrowLeft", false, false, false, {0, 75}},
    {"ArrowRight", false, false, false, {0, 77}},
    {"Home", false, false, false, {0, 71}},
    {"End", false, false, false, {0, 79}},
    {"PageUp", false, false, false, {0, 73}},
    {"PageDown", false, false, false, {0, 81}},
    {"Insert", false, false, false, {0, 82}},
    {"Delete", false, false, false, {0, 83}},
    {"F1", false, false, false, {0, 59}},
    {"F10", false, false, false, {0, 68}},
    {"F11", false, false, false, {0, 133}},
    {"Enter", false, false, false, {13}},
    {"Backspace", false, false, false, {8}},
    {"Escape", false, false, false, {27}},
    {"Tab", false, false, false, {9}},
    {"Tab", false, false, true, {0, 15}},
    {"a", false, false, false, {'a'}},
    {"Q", false, false, true, {'Q'}},
    {"7", false, false, false, {'7'}},
    {" ", false, false, false, {' '}},
    {"?", false, false, true, {'?'}},
    {"n", false, true, false, {0, 49}},
    {"N", false, true, true, {0, 49}},
    {"1", false, true, false, {0, 120}},
    {"Enter", false, true, false, {0, 28}},
    {"\u00E9", false, false, false, {0x82}},
    {"\u20AC", false, false, false, {0xFE}},  // no code page 437 character: one code all the same
    // The browser's own.
    {"w", true, false, false, {}},
    {"t", true, false, false, {}},
    {"F5", false, false, false, {}},
    {"F12", false, false, false, {}},
    {"Shift", false, false, true, {}},
    {"Control", true, false, false, {}},
    {"Dead", false, false, false, {}},
    {"Unidentified", false, false, false, {}},
    {"AudioVolumeUp", false, false, false, {}},
};

TEST(DomKeys, EveryKeyGivesTheCodesOfThePcKeyboard) {
    for (const dom_case& c : cases) {
        con::key_codes k{};
        bool ours = con::dom_key(c.key, c.ctrl, c.alt, k, c.shift);
        EXPECT_EQ(ours, !c.codes.empty()) << c.key;
        if (ours) {
            EXPECT_EQ(codes(k), c.codes) << c.key;
        }
    }
}

TEST(DomKeys, MetaIsTheBrowsers) {
    con::key_codes k{};
    EXPECT_FALSE(con::dom_key("c", false, false, k, false, true));
}

}  // namespace
