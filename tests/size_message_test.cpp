/*
 * Checks how the notice for a terminal that is too small breaks into lines: size_message for its
 * wording and widths, wrap_words directly for long words, zero width and stray blanks.
 */
#include "console/size_message.h"

#include <gtest/gtest.h>

namespace {

TEST(SizeMessage, IsWrappedAtBlanksAndWholeInASmallTerminal) {
    // The second sentence starts its own line, though "Make the window larger to" would still fit
    // after "one is 40x10." in 40 columns.
    std::vector<std::string> expected40 = {
        "QUADFIX needs a terminal of 80x25; this",
        "one is 40x10.",
        "Make the window larger to see the",
        "worksheet.",
    };
    EXPECT_EQ(con::size_message(40, 10), expected40);
    // The longest word, "worksheet.", has 10 characters, so none is cut even at width 12, and
    // joining the lines with blanks restores each sentence.
    for (int width : {80, 60, 40, 20, 12}) {
        std::string words;
        for (const std::string& line : con::size_message(width, 10)) {
            EXPECT_LE(line.size(), static_cast<size_t>(width)) << line;
            EXPECT_NE(line.front(), ' ');
            words += line + " ";
        }
        EXPECT_NE(words.find("this one is " + std::to_string(width) + "x10."), std::string::npos)
            << words;
        EXPECT_NE(words.find("to see the worksheet."), std::string::npos) << words;
    }
}

TEST(SizeMessage, AWordWiderThanTheTerminalIsCut) {
    EXPECT_EQ(con::wrap_words("ab 80x25;", 4), (std::vector<std::string>{"ab", "80x2", "5;"}));
    EXPECT_EQ(con::wrap_words("abcdefgh", 4), (std::vector<std::string>{"abcd", "efgh"}));
    // Width 0 has room for no character, so there are no lines at all.
    EXPECT_TRUE(con::wrap_words("abc", 0).empty());
}

TEST(SizeMessage, BlanksAroundAndBetweenWordsAreNoWords) {
    EXPECT_EQ(con::wrap_words("  ab   cd  ", 10), (std::vector<std::string>{"ab cd"}));
    EXPECT_EQ(con::wrap_words("ab   cd", 3), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_TRUE(con::wrap_words("   ", 10).empty());
}

}  // namespace
