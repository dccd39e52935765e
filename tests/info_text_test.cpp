// The info text: its layout, its headings and its blank lines.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "entry/angle.h"
#include "geometry/find.h"
#include "geometry/map_params.h"
#include "info/map_info.h"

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
        for (int ln = 1; ln <= info_lines; ++ln) text += line(pg, ln) + " ";
    return std::regex_replace(text, std::regex(" +"), " ");
}

// The figures the pages state are the program's own.
TEST(InfoText, StatesTheProgramsOwnLimits) {
    const std::string text = all_pages();
    struct {
        const char* phrase;  // with one group for the figure
        double figure;
    } figures[] = {
        {R"(OVER distance \(0 to ([0-9.]+) cm)", max_over_cm},
        {R"(UP \(0 to ([0-9.]+) cm\))", max_up_cm},
        {R"(M and then 1 to ([0-9]+) selects)", map_types},
        {R"(([0-9]+) that page)", info_pages},
    };
    for (const auto& f : figures) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(f.phrase))) << f.phrase;
        EXPECT_EQ(angle::atof(m[1].str().c_str()), f.figure) << f.phrase;
    }
    // Every range of centimetres the pages give is one of the two.
    const std::regex range(R"(0 to ([0-9.]+) cm)");
    int ranges = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), range);
         it != std::sregex_iterator(); ++it, ++ranges) {
        double figure = angle::atof((*it)[1].str().c_str());
        EXPECT_TRUE(figure == max_over_cm || figure == max_up_cm) << (*it)[0];
    }
    EXPECT_EQ(ranges, 2);
}

}  // namespace
