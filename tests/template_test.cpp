// Marking cells of the screen template.
#include <gtest/gtest.h>

#include <cstring>

#include "console/scripted.h"
#include "screen_text.h"
#include "worksheet/worksheet.h"

namespace {

class TemplateMarking : public ::testing::Test {
protected:
    void SetUp() override {
        con::attach(keys);
        // The filler shows up any byte that a marking call touches outside its own cells.
        std::memset(scrn_1, 'x', sizeof scrn_1);
    }
    static unsigned char template_attr(int col, int row) {
        return scrn_1[con::cell_offset(col, row) + 1];
    }
    con::scripted keys;
};

TEST_F(TemplateMarking, MarkingChangesTemplateAttributesOnly) {
    // The arguments are row, column and length, while template_attr takes the column first; length
    // 0 must mark nothing.
    rev_1(3, 10, 0);
    EXPECT_EQ(template_attr(10, 3), 'x');
    rev_1(3, 10, 2);
    rev_1(3, 10, 1);
    // Column 11, reversed two calls earlier, goes back to normal alone; column 10 stays reverse.
    nor_1(3, 11, 1);
    EXPECT_EQ(template_attr(9, 3), 'x');
    EXPECT_EQ(template_attr(10, 3), 0x70);
    EXPECT_EQ(template_attr(11, 3), 0x1E);
    EXPECT_EQ(template_attr(12, 3), 'x');
    // Even offsets hold the characters, which marking must leave alone.
    for (int i = 0; i < con::image_bytes; i += 2) ASSERT_EQ(scrn_1[i], 'x');
    EXPECT_EQ(test::attrs(3, 10, 11), "PP");  // the screen waits for a block write
    // Eighty cells from column 1 end exactly on the last cell of the screen.
    rev_1(25, 1, 80);
    EXPECT_EQ(template_attr(80, 25), 0x70);
}

}  // namespace
