#include "console/keymap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/tty_input.h"

namespace {

std::vector<int> codes(const con::key_codes& k) {
    return std::vector<int>(k.code, k.code + k.count);
}

struct sequence_case {
    const char* after_esc;
    int scan;
};

// The forms of xterm, VT100 application mode, rxvt, tmux, screen and the
// Linux console, plain and with modifiers.
const sequence_case known_sequences[] = {
    {"[A", 72},    {"OA", 72},    {"[1;5A", 72}, {"[B", 80},   {"OB", 80},   {"[C", 77},
    {"OC", 77},    {"[D", 75},    {"OD", 75},    {"[H", 71},   {"OH", 71},   {"[1~", 71},
    {"[7~", 71},   {"[F", 79},    {"OF", 79},    {"[4~", 79},  {"[8~", 79},  {"[2~", 82},
    {"[3~", 83},   {"[3;5~", 83}, {"[5~", 73},   {"[6~", 81},  {"OP", 59},   {"[[A", 59},
    {"[11~", 59},  {"[1;2P", 59}, {"OQ", 60},    {"OR", 61},   {"OS", 62},   {"[15~", 63},
    {"[[E", 63},   {"[17~", 64},  {"[18~", 65},  {"[19~", 66}, {"[20~", 67}, {"[21~", 68},
    {"[23~", 133}, {"[24~", 134}, {"n", 0x31},   {"N", 0x31},  {"q", 0x10},  {"m", 0x32},
    {"a", 0x1E},   {"F", 0x21},   {"b", 0x30},   {"e", 0x12},
};

TEST(EscapeSequences, KnownKeysGiveZeroAndTheirScanCode) {
    for (const sequence_case& c : known_sequences) {
        EXPECT_EQ(con::escape_sequence_progress(c.after_esc), con::sequence_progress::complete)
            << c.after_esc;
        con::key_codes k{};
        ASSERT_TRUE(con::escape_key(c.after_esc, k)) << c.after_esc;
        EXPECT_EQ(codes(k), (std::vector<int>{0, c.scan})) << c.after_esc;
    }
}

TEST(EscapeSequences, UnknownSequencesNameNoKey) {
    for (const char* s : {"[Z", "[200~", "[99~", "[?1h", "[E", "OM", "1", "[", "[[", "#"}) {
        con::key_codes k{};
        EXPECT_FALSE(con::escape_key(s, k)) << s;
    }
}

TEST(EscapeSequences, ProgressWaitsForTheFinalByte) {
    for (const char* s : {"", "[", "[1", "[1;", "[1;5", "O", "O5", "[["})
        EXPECT_EQ(con::escape_sequence_progress(s), con::sequence_progress::incomplete) << s;
}

TEST(SingleBytes, MapToPcCodes) {
    struct {
        unsigned char byte;
        std::vector<int> codes;
    } cases[] = {
        {0x7F, {8}}, {0x08, {8}},  {'\r', {13}}, {'\n', {13}},   {'\t', {9}},
        {0x01, {1}}, {'a', {'a'}}, {'~', {'~'}}, {0x00, {0, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(codes(con::byte_key(c.byte)), c.codes) << int(c.byte);
}

TEST(Utf8, ATypedCharacterIsOneCodePage437Code) {
    EXPECT_EQ(codes(con::utf8_key("\xC3\xA9")), std::vector<int>{0x82});      // é
    EXPECT_EQ(codes(con::utf8_key("\xC3\xB1")), std::vector<int>{0xA4});      // ñ
    EXPECT_EQ(codes(con::utf8_key("\xE2\x96\x92")), std::vector<int>{0xB1});  // ▒
    EXPECT_EQ(codes(con::utf8_key("\xE2\x82\xAC")), std::vector<int>{0xFE});  // € has none
    EXPECT_EQ(codes(con::utf8_key("\xE2\x86\x91")),
              std::vector<int>{0xFE});  // ↑ is no typed character
    EXPECT_EQ(codes(con::utf8_key("\xE2\x82")), std::vector<int>{0xFE});  // cut short
}

// Bytes through a pipe, as a terminal would send them, with real timing.
class TerminalBytes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(fds), 0); }
    void TearDown() override {
        close(fds[0]);
        if (fds[1] >= 0) close(fds[1]);
    }
    void send(const std::string& bytes) {
        ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    std::vector<std::vector<int>> keys_until_empty() {
        std::vector<std::vector<int>> out;
        con::key_codes k{};
        while (con::tty::read_key(reader, false, k) == con::tty::event::key)
            out.push_back(codes(k));
        return out;
    }
    int fds[2] = {-1, -1};
    con::tty::key_reader reader{-1, true};
};

TEST_F(TerminalBytes, SequencesArriveAsKeysAndUnknownOnesAreDroppedWhole) {
    reader.fd = fds[0];
    send("\x1b[A\x1b[1;5B\x1b[200~x\x1b\x1b[4~\x1bN\xc3\xa9\x7f\r");
    using v = std::vector<int>;
    EXPECT_EQ(
        keys_until_empty(),
        (std::vector<v>{{0, 72}, {0, 80}, {'x'}, {27}, {0, 79}, {0, 0x31}, {0x82}, {8}, {13}}));
}

TEST_F(TerminalBytes, ALoneEscIsTheEscKeyWithinAShortWait) {
    reader.fd = fds[0];
    send("\x1b");
    long long start = con::tty::now_ms();
    con::key_codes k{};
    ASSERT_EQ(con::tty::read_key(reader, true, k), con::tty::event::key);
    long long took = con::tty::now_ms() - start;
    EXPECT_EQ(codes(k), std::vector<int>{27});
    EXPECT_GE(took, con::tty::escape_timeout_ms - 5);
    EXPECT_LT(took, 500);
}

TEST_F(TerminalBytes, NoWaitingByteGivesNoneAndAClosedTerminalHangsUp) {
    reader.fd = fds[0];
    con::key_codes k{};
    EXPECT_EQ(con::tty::read_key(reader, false, k), con::tty::event::none);
    close(fds[1]);
    fds[1] = -1;
    EXPECT_EQ(con::tty::read_key(reader, true, k), con::tty::event::hangup);
}

}  // namespace
