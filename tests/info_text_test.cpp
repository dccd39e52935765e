// The info text: its layout, its headings and its blank lines.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/angle.h"
#include "core/find.h"
#include "core/map_params.h"
#include "worksheet/map_info.h"

namespace {

std::string line(int pg, int ln) { return map_info[pg - 1][ln - 1]; }

bool is_blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

TEST(InfoText, EveryLineIsEightyPrintableCharactersAndATerminator) {
    EXPECT_EQ(sizeof map_info, 11664u);
    for (int pg = 0; pg < info_pages; ++pg)
        for (int ln = 0; ln < info_lines; ++ln) {
            const char* s = map_info[pg][ln];
            EXPECT_EQ(s[80], '\0') << "page " << pg + 1 << " line " << ln + 1;
            for (int col = 0; col < 80; ++col)
                EXPECT_TRUE(s[col] >= 32 && s[col] <= 126)
                    << "page " << pg + 1 << " line " << ln + 1 << " column " << col + 1;
        }
}

TEST(InfoText, HeadingsStandAtTheStartOfTheirLines) {
    const struct {
        int pg, ln;
        const char* heading;
    } headings[] = {
        {1, 1, "ABOUT THE PROGRAM:"},
        {2, 1, "PROGRAM OPERATION:"},
        {2, 9, "WHAT the COMMANDS DO:"},
        {3, 1, "ON TOPOGRAPHIC MAPS:"},
        {4, 1, "ABOUT THE GEOGRAPHIC COORDINATE SYSTEN:"},
        {5, 1, "ON MAPS IN GENERAL, BUT THE 7.5-MINUTE MAP IN PARTICULAR:"},
        {6, 1, "WAYS OF FINDING COORDINATE LOCATIONS:"},
        {6, 14, "ON ACCURACY:"},
    };
    for (const auto& h : headings)
        EXPECT_EQ(line(h.pg, h.ln).rfind(h.heading, 0), 0u) << line(h.pg, h.ln);
}

TEST(InfoText, BlankLinesStandExactlyWhereTheLayoutPutsThem) {
    const std::set<int> blank[info_pages] = {
        {5, 9, 24},                       // the program
        {8},                              // operation and commands
        {8, 16, 24},                      // topographic maps
        {7, 11, 16, 19},                  // the coordinate system
        {8, 16, 19, 20, 21, 22, 23, 24},  // the 7.5-minute quadrangle
        {4, 7, 10, 13},                   // measuring and accuracy
    };
    for (int pg = 1; pg <= info_pages; ++pg)
        for (int ln = 1; ln <= info_lines; ++ln)
            EXPECT_EQ(is_blank(line(pg, ln)), blank[pg - 1].count(ln) == 1)
                << "page " << pg << " line " << ln << ": " << line(pg, ln);
}

TEST(InfoText, OpensWithTheKeysThatReallyOpenIt) {
    std::string commands;
    for (int ln = 10; ln <= info_lines; ++ln) commands += line(2, ln);
    EXPECT_NE(commands.find("? or /"), std::string::npos);
    EXPECT_EQ(commands.find("I or ?"), std::string::npos);
}

// The pages as one text, each run of blanks one blank, so that a phrase
// broken over two lines reads whole.
std::string all_pages() {
    std::string text;
    for (int pg = 1; pg <= info_pages; ++pg)
        for (int ln = 1; ln <= info_lines; ++ln)
            for (char c : line(pg, ln) + " ")
                if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    return text;
}

// The number that follows `phrase` in `text`, from `from` on, and where the
// search may go on; -1 when the phrase is not there.
double figure_after(const std::string& text, const std::string& phrase, size_t& from) {
    size_t at = text.find(phrase, from);
    if (at == std::string::npos) return -1;
    from = at + phrase.size();
    return angle::atof(text.c_str() + from);
}

// The figures the pages state are the program's own.
TEST(InfoText, StatesTheProgramsOwnLimits) {
    const std::string text = all_pages();
    struct {
        const char* phrase;  // the figure follows it
        double figure;
    } figures[] = {
        {"OVER distance (0 to ", max_over_cm},
        {"UP (0 to ", max_up_cm},
        {"M and then 1 to ", map_types},
        {"End last, 1 to ", info_pages},
    };
    for (const auto& f : figures) {
        size_t from = 0;
        EXPECT_EQ(figure_after(text, f.phrase, from), f.figure) << f.phrase;
    }
    // Every range of centimetres the pages give is one of the two.
    int ranges = 0;
    for (size_t from = 0;;) {
        double figure = figure_after(text, "0 to ", from);
        if (figure < 0) break;
        if (text.compare(text.find(' ', from), 3, " cm") != 0) continue;
        EXPECT_TRUE(figure == max_over_cm || figure == max_up_cm) << figure;
        ++ranges;
    }
    EXPECT_EQ(ranges, 2);
}

}  // namespace
