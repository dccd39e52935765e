// Inputs the fuzzers found faults with, run again through the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/worksheet_check.h"
#include "screen_text.h"

namespace {

const std::filesystem::path worksheet_inputs =
    std::filesystem::path(FIXTURE_DIR) / "fuzz" / "worksheet_keys";

std::vector<uint8_t> bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string run_input(const std::string& name) {
    std::vector<uint8_t> bytes = bytes_of(worksheet_inputs / name);
    return fuzz::run_worksheet(fuzz::keys_from_bytes(bytes.data(), bytes.size()));
}

TEST(FuzzRegression, EveryKeptWorksheetInputLeavesAWellFormedScreen) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(worksheet_inputs)) {
        std::string name = entry.path().filename().string();
        EXPECT_EQ(run_input(name), "") << name;
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

// Map 5 is more than 100 cm wide south of about 26 degrees: its width, and
// an OVER distance as long, take the blank after the field, and a shorter
// text written there later leaves no digit of it behind.
TEST(FuzzRegression, AShorterTextAfterASixCharacterOneLeavesNoDigit) {
    struct {
        const char* input;
        int row, from, to;
        std::string shown;
    } cases[] = {
        {"map_size_wide", 5, 1, 36, "| #  111.24  55.28   scale    tick |"},
        {"map_size_narrower_after_wide", 5, 1, 36, "| #  92.12  55.46    scale    tick |"},
        {"over_shorter_after_wide", 17, 56, 73, "OVER <  8.72 cm > "},
        {"over_placeholder_after_wide", 17, 56, 73, "OVER < ##.## cm > "},
    };
    for (const auto& c : cases) {
        run_input(c.input);
        EXPECT_EQ(test::text(c.row, c.from, c.to), c.shown) << c.input;
    }
}

}  // namespace
