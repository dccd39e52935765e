/*
 * Checks how terminal bytes become PC key codes, first in the decoding functions alone and then in
 * the reader that takes bytes from a descriptor. A separate list of keys is compared with the
 * program's table in both directions: its forms are decoded, and the table's entries are looked up
 * in it. The reader gets its bytes through a pipe, in some tests in real time and in others on a
 * clock that moves only when the reader waits. Keys are compared as plain vectors of codes, so a
 * wrong number of codes fails as well as a wrong value.
 */
#include "console/keymap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/tty_input.h"

namespace {

// Takes just the first `count` codes: one for an ordinary key, such as 13 for Enter, and two for
// an extended key, such as 0 and 72 for Up.
std::vector<int> codes(const con::key_codes& k) {
    return std::vector<int>(k.code, k.code + k.count);
}

// Every key the terminal can send, by name, with the codes a PC keyboard
// gives for it. Written apart from the program's table, so that an entry
// mapped to the wrong code there shows here.
struct pc_key_forms {
    const char* name;
    // Strings with a length, because the form of Ctrl+2 is a single zero byte, which a C string
    // would show as empty. In the table, \033 is written before digits and the letters a to f,
    // since \x1b would take them as further hex digits.
    std::vector<std::string> forms;
    std::vector<int> codes;
};

// clang-format off
const std::vector<pc_key_forms> pc_keyboard = {
    {"Up", {"\x1b[A", "\x1bOA"}, {0, 72}},
    {"Down", {"\x1b[B", "\x1bOB"}, {0, 80}},
    {"Right", {"\x1b[C", "\x1bOC"}, {0, 77}},
    {"Left", {"\x1b[D", "\x1bOD"}, {0, 75}},
    {"Home", {"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~"}, {0, 71}},
    {"End", {"\x1b[F", "\x1bOF", "\x1b[4~", "\x1b[8~"}, {0, 79}},
    {"Ins", {"\x1b[2~"}, {0, 82}},
    {"Del", {"\x1b[3~"}, {0, 83}},
    {"PgUp", {"\x1b[5~"}, {0, 73}},
    {"PgDn", {"\x1b[6~"}, {0, 81}},
    {"F1", {"\x1bOP", "\x1b[P", "\x1b[11~", "\x1b[[A"}, {0, 59}},
    {"F2", {"\x1bOQ", "\x1b[Q", "\x1b[12~", "\x1b[[B"}, {0, 60}},
    {"F3", {"\x1bOR", "\x1b[R", "\x1b[13~", "\x1b[[C"}, {0, 61}},
    {"F4", {"\x1bOS", "\x1b[S", "\x1b[14~", "\x1b[[D"}, {0, 62}},
    {"F5", {"\x1b[15~", "\x1b[[E"}, {0, 63}},
    {"F6", {"\x1b[17~"}, {0, 64}},
    {"F7", {"\x1b[18~"}, {0, 65}},
    {"F8", {"\x1b[19~"}, {0, 66}},
    {"F9", {"\x1b[20~"}, {0, 67}},
    {"F10", {"\x1b[21~"}, {0, 68}},
    {"F11", {"\x1b[23~"}, {0, 133}},
    {"F12", {"\x1b[24~"}, {0, 134}},
    {"Alt+Q", {"\x1bq"}, {0, 16}},  {"Alt+W", {"\x1bw"}, {0, 17}},
    {"Alt+E", {"\033e"}, {0, 18}},  {"Alt+R", {"\x1br"}, {0, 19}},
    {"Alt+T", {"\x1bt"}, {0, 20}},  {"Alt+Y", {"\x1by"}, {0, 21}},
    {"Alt+U", {"\x1bu"}, {0, 22}},  {"Alt+I", {"\x1bi"}, {0, 23}},
    {"Alt+O", {"\x1bo"}, {0, 24}},  {"Alt+P", {"\x1bp"}, {0, 25}},
    {"Alt+A", {"\033a"}, {0, 30}},  {"Alt+S", {"\x1bs"}, {0, 31}},
    {"Alt+D", {"\033d"}, {0, 32}},  {"Alt+F", {"\033f"}, {0, 33}},
    {"Alt+G", {"\x1bg"}, {0, 34}},  {"Alt+H", {"\x1bh"}, {0, 35}},
    {"Alt+J", {"\x1bj"}, {0, 36}},  {"Alt+K", {"\x1bk"}, {0, 37}},
    {"Alt+L", {"\x1bl"}, {0, 38}},  {"Alt+Z", {"\x1bz"}, {0, 44}},
    {"Alt+X", {"\x1bx"}, {0, 45}},  {"Alt+C", {"\033c"}, {0, 46}},
    {"Alt+V", {"\x1bv"}, {0, 47}},  {"Alt+B", {"\033b"}, {0, 48}},
    {"Alt+N", {"\x1bn"}, {0, 49}},  {"Alt+M", {"\x1bm"}, {0, 50}},
    {"Alt+1", {"\0331"}, {0, 120}}, {"Alt+2", {"\0332"}, {0, 121}},
    {"Alt+3", {"\0333"}, {0, 122}}, {"Alt+4", {"\0334"}, {0, 123}},
    {"Alt+5", {"\0335"}, {0, 124}}, {"Alt+6", {"\0336"}, {0, 125}},
    {"Alt+7", {"\0337"}, {0, 126}}, {"Alt+8", {"\0338"}, {0, 127}},
    {"Alt+9", {"\0339"}, {0, 128}}, {"Alt+0", {"\0330"}, {0, 129}},
    {"Alt+-", {"\x1b-"}, {0, 130}},    {"Alt+=", {"\x1b="}, {0, 131}},
    {"Alt+[", {"\x1b["}, {0, 26}},     {"Alt+]", {"\x1b]"}, {0, 27}},
    {"Alt+;", {"\x1b;"}, {0, 39}},     {"Alt+'", {"\x1b'"}, {0, 40}},
    {"Alt+`", {"\x1b`"}, {0, 41}},     {"Alt+\\", {"\x1b\\"}, {0, 43}},
    {"Alt+,", {"\x1b,"}, {0, 51}},     {"Alt+.", {"\x1b."}, {0, 52}},
    {"Alt+/", {"\x1b/"}, {0, 53}},
    {"Alt+Enter", {"\x1b\r", "\x1b\n"}, {0, 28}},
    {"Alt+Backspace", {"\x1b\x7f", "\x1b\b"}, {0, 14}},
    {"Alt+Tab", {"\x1b\t"}, {0, 165}},
    {"Shift+Tab", {"\x1b[Z"}, {0, 15}},
    {"Ctrl+2", {std::string(1, '\0')}, {0, 3}},
    {"Backspace", {"\x7f"}, {8}},
    {"Enter as LF", {"\n"}, {13}},
};
// clang-format on

// The keys a terminal form gives, read the way a terminal's bytes are.
std::vector<int> keys_for(const std::string& form) {
    // escape_key wants the bytes after the ESC, so \x1b[A is passed on as [A. A form of one byte
    // goes to byte_key.
    if (form.size() > 1 && form[0] == '\x1b') return codes(con::escape_key(form.substr(1)));
    return codes(con::byte_key(static_cast<unsigned char>(form[0])));
}

TEST(KeyTable, EveryFormGivesItsPcCodes) {
    for (const pc_key_forms& k : pc_keyboard)
        for (const std::string& form : k.forms) EXPECT_EQ(keys_for(form), k.codes) << k.name;
}

// Equal counts alone would let an extra form hide a missing one, so each table entry is also
// looked up by its bytes.
TEST(KeyTable, HoldsNoFormThatThePcKeyboardTableLacks) {
    std::size_t count = 0;
    const con::terminal_key* table = con::terminal_key_table(count);
    std::size_t forms = 0;
    for (const pc_key_forms& k : pc_keyboard) forms += k.forms.size();
    EXPECT_EQ(count, forms);
    for (std::size_t i = 0; i < count; ++i) {
        std::string input(table[i].input);
        // Stays false for a form the list lacks, and ends false for one listed with other codes.
        bool listed = false;
        for (const pc_key_forms& k : pc_keyboard)
            for (const std::string& form : k.forms)
                if (form == input) listed = codes(table[i].key) == k.codes;
        EXPECT_TRUE(listed) << "table entry " << i;
    }
}

// [1;5A gives 72, the same as a plain [A. A capital letter after ESC counts as Alt with the small
// one: N gives 0x31, which is the 49 of Alt+N.
TEST(EscapeSequences, ModifiersAreDroppedFromCursorAndFunctionKeys) {
    struct {
        const char* after_esc;
        int scan;
    } cases[] = {{"[1;5A", 72}, {"[1;2B", 80}, {"[3;5~", 83}, {"[1;2P", 59},
                 {"[5;3~", 73}, {"N", 0x31},   {"F", 0x21},   {"[1;2Z", 15}};
    for (const auto& c : cases)
        EXPECT_EQ(codes(con::escape_key(c.after_esc)), (std::vector<int>{0, c.scan}))
            << c.after_esc;
}

// A sequence that is not known still gives two codes, so it cannot be taken for typed characters.
// The unfinished [1; belongs here too, whereas a lone [ is Alt+[ in the table.
TEST(EscapeSequences, EveryOtherSequenceIsOneUnknownExtendedKey) {
    for (const char* s : {"[200~", "[99~", "[25~", "[?1h", "[E", "OM", "#", "[1;", "\x01", "\xe9"})
        EXPECT_EQ(codes(con::escape_key(s)), (std::vector<int>{0, con::unknown_scan})) << s;
}

// The reader has to know whether to wait for more bytes. A lone [ is incomplete although it is
// also Alt+[, so only the end of the wait can settle which was meant; [[ is incomplete because F1
// to F5 have a form with one more letter, as in [[A.
TEST(EscapeSequences, ProgressWaitsForTheFinalByte) {
    for (const char* s : {"", "[", "[1", "[1;", "[1;5", "O", "O5", "[["})
        EXPECT_EQ(con::escape_sequence_progress(s), con::sequence_progress::incomplete) << s;
    for (const char* s : {"[A", "[1;5A", "[200~", "OP", "[[A", "n", "1", "\r"})
        EXPECT_EQ(con::escape_sequence_progress(s), con::sequence_progress::complete) << s;
}

// Both 0x7F and 0x08 come out as Backspace, and both CR and LF as Enter. The zero byte becomes two
// codes, 0 and 3, because a 0 alone would look like the first half of an extended key.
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
    // Code page 437 draws this arrow at 0x18, but as a key code that is Ctrl+X, so the arrow gets
    // the same 0xFE as a character with no code.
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
        // A test that hangs up closes the write end itself and leaves -1 here, so it is not closed
        // twice.
        if (fds[1] >= 0) close(fds[1]);
    }
    void send(const std::string& bytes) {
        ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Reads without waiting for a first byte and stops at the first event that is not a key, so it
    // also shows that nothing is left over.
    std::vector<std::vector<int>> keys_until_empty() {
        std::vector<std::vector<int>> out;
        con::key_codes k{};
        while (con::tty::read_key(reader, false, k) == con::tty::event::key)
            out.push_back(codes(k));
        return out;
    }
    int fds[2] = {-1, -1};
    // The pipe does not exist until SetUp, so each test sets `reader.fd` before its first read.
    con::tty::key_reader reader{-1, true};
};

TEST_F(TerminalBytes, EverySequenceArrivesAsOneKey) {
    reader.fd = fds[0];
    // All the bytes are in the pipe before the first read, so the keys must be told apart by the
    // bytes alone. Of two ESCs in a row the first is the Esc key and the second opens the End
    // sequence; ESC before é makes one unknown key, not two keys.
    send("\x1b[A\x1b[1;5B\x1b[200~x\x1b\x1b[4~\x1bN\xc3\xa9\x1b\xc3\xa9\x7f\x1b[Z\r");
    using v = std::vector<int>;
    const int unknown = con::unknown_scan;
    EXPECT_EQ(keys_until_empty(), (std::vector<v>{{0, 72},
                                                  {0, 80},
                                                  {0, unknown},
                                                  {'x'},
                                                  {27},
                                                  {0, 79},
                                                  {0, 0x31},
                                                  {0x82},
                                                  {0, unknown},
                                                  {8},
                                                  {0, 15},
                                                  {13}}));
}

TEST_F(TerminalBytes, ASequenceWhoseBytesArriveApartIsStillOneKey) {
    reader.fd = fds[0];
    // The bytes come from a second thread because read_key blocks in this one. The gaps of 2 ms
    // are well within the escape wait of 20 ms.
    std::thread terminal([this] {
        send("\x1b");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        send("[");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        send("A");
    });
    con::key_codes k{};
    ASSERT_EQ(con::tty::read_key(reader, true, k), con::tty::event::key);
    terminal.join();
    EXPECT_EQ(codes(k), (std::vector<int>{0, 72}));
    // A [ or an A left in the pipe would mean that the sequence had been split.
    EXPECT_TRUE(keys_until_empty().empty());
}

TEST_F(TerminalBytes, ALoneEscIsTheEscKeyAfterAShortWait) {
    reader.fd = fds[0];
    send("\x1b");
    long long start = con::tty::now_ms();
    con::key_codes k{};
    ASSERT_EQ(con::tty::read_key(reader, true, k), con::tty::event::key);
    long long took = con::tty::now_ms() - start;
    EXPECT_EQ(codes(k), std::vector<int>{27});
    EXPECT_GE(took, 10);  // long enough for a sequence's next byte
    // The bounds are wide because this runs in real time on a machine that may be busy; EscapeWait
    // checks the exact 20 ms on its own clock.
    EXPECT_LT(took, 500);
}

// An empty pipe whose write end is open gives none; once that end is closed, the read meets the
// end of the input and gives hangup.
TEST_F(TerminalBytes, NoWaitingByteGivesNoneAndAClosedTerminalHangsUp) {
    reader.fd = fds[0];
    con::key_codes k{};
    EXPECT_EQ(con::tty::read_key(reader, false, k), con::tty::event::none);
    close(fds[1]);
    fds[1] = -1;
    EXPECT_EQ(con::tty::read_key(reader, true, k), con::tty::event::hangup);
}

// A byte the terminal sends, and when, on a clock the test keeps.
struct timed_byte {
    long long at_ms;
    unsigned char byte;
};

// A key, and the clock's reading when it was decided.
struct timed_key {
    std::vector<int> codes;
    long long at_ms;
    bool operator==(const timed_key& o) const { return codes == o.codes && at_ms == o.at_ms; }
};

// Lets a failed comparison print keys readably, for example { 0 72 } at 30 ms.
std::ostream& operator<<(std::ostream& os, const timed_key& k) {
    os << "{";
    for (int c : k.codes) os << ' ' << c;
    return os << " } at " << k.at_ms << " ms";
}

// The terminal's bytes through a pipe, each written when the reader's wait
// reaches its time. The wait moves the test's clock instead of sleeping, so
// the escape wait is checked where it is decided, not measured.
class scheduled_terminal {
public:
    explicit scheduled_terminal(std::vector<timed_byte> bytes) : schedule_(std::move(bytes)) {
        // EXPECT and not ASSERT, which returns from the function and so cannot be used in a
        // constructor.
        EXPECT_EQ(pipe(fds_), 0);
        reader_.fd = fds_[0];
        reader_.wait = fake_wait;
        // Must be set before keys() runs, since fake_wait goes through it. There is one such
        // pointer, so only one terminal can be in use at a time.
        current = this;
    }
    ~scheduled_terminal() {
        current = nullptr;
        close(fds_[0]);
        close(fds_[1]);
    }
    // A copy would close the same two descriptors again.
    scheduled_terminal(const scheduled_terminal&) = delete;
    scheduled_terminal& operator=(const scheduled_terminal&) = delete;

    // Every key the bytes give, read until the terminal hangs up.
    std::vector<timed_key> keys() {
        std::vector<timed_key> out;
        con::key_codes k{};
        while (con::tty::read_key(reader_, true, k) == con::tty::event::key)
            out.push_back({codes(k), clock_ms_});
        return out;
    }

private:
    static con::tty::event fake_wait(int fd, int timeout_ms) {
        return current->wait(fd, timeout_ms);
    }

    // The next byte goes into the pipe, the clock on to its arrival, if it
    // comes within `timeout_ms` (-1: forever); else the clock moves on by
    // the whole timeout. With nothing left to send, the terminal hangs up
    // rather than leave the reader waiting forever.
    con::tty::event wait(int fd, int timeout_ms) {
        EXPECT_EQ(fd, fds_[0]);
        bool forever = timeout_ms < 0;
        bool sent_all = next_ == schedule_.size();
        if (sent_all && forever) return con::tty::event::hangup;
        // A byte due exactly when the timeout ends still counts as in time. From 0 with a timeout
        // of 20, a byte at 21 is late: the clock goes to 20 and the byte stays for the next wait.
        if (sent_all || (!forever && schedule_[next_].at_ms > clock_ms_ + timeout_ms)) {
            clock_ms_ += timeout_ms;
            return con::tty::event::none;
        }
        // The clock never runs backwards: a byte whose time has already passed arrives at once.
        clock_ms_ = std::max(clock_ms_, schedule_[next_].at_ms);
        // The byte has to be in the pipe before the return, which tells the reader that there is
        // something to read.
        EXPECT_EQ(write(fds_[1], &schedule_[next_].byte, 1), 1);
        ++next_;
        return con::tty::event::key;
    }

    static scheduled_terminal* current;  // the wait is a plain function: it finds its terminal here
    std::vector<timed_byte> schedule_;
    std::size_t next_ = 0;
    // Moves only in wait(), so the time noted for a key is the moment the reader's last wait
    // ended.
    long long clock_ms_ = 0;
    int fds_[2] = {-1, -1};
    con::tty::key_reader reader_{-1, true};
};

scheduled_terminal* scheduled_terminal::current = nullptr;

// Each byte starts a new 20 ms. ESC, [, 1 and ~ at 0, 15, 30 and 45 make one Home key, though 45
// ms pass in all. After ESC at 0 and [ at 10 the wait ends at 30 and gives Alt+[. A second ESC at
// 5 settles the first one at once, and its own wait ends at 25.
TEST(EscapeWait, IsTwentyMillisecondsFromEachByte) {
    const unsigned char esc = 0x1B;
    const int unknown = con::unknown_scan;
    struct {
        const char* name;
        std::vector<timed_byte> bytes;
        std::vector<timed_key> keys;
    } cases[] = {
        {"a lone ESC is the Esc key once the wait is up", {{0, esc}}, {{{27}, 20}}},
        {"the wait is counted from the ESC", {{100, esc}}, {{{27}, 120}}},
        {"each byte within the wait of the one before", {{0, esc}, {19, '['}, {30, 'A'}},
         {{{0, 72}, 30}}},
        {"the wait starts again at every byte",
         {{0, esc}, {15, '['}, {30, '1'}, {45, '~'}},
         {{{0, 71}, 45}}},
        {"a byte after the wait is a key of its own", {{0, esc}, {21, '['}},
         {{{27}, 20}, {{'['}, 21}}},
        {"a letter within the wait is Alt with it", {{0, esc}, {5, 'x'}}, {{{0, 45}, 5}}},
        {"a letter after the wait is the letter", {{0, esc}, {40, 'x'}},
         {{{27}, 20}, {{'x'}, 40}}},
        {"a sequence cut short is one key once the wait is up", {{0, esc}, {10, '['}},
         {{{0, 26}, 30}}},
        {"ESC within the wait is a second Esc key", {{0, esc}, {5, esc}},
         {{{27}, 5}, {{27}, 25}}},
        {"a UTF-8 character's bytes within the wait", {{0, 0xC3}, {19, 0xA9}},
         {{{0x82}, 19}}},
        {"a UTF-8 character cut short by the wait", {{0, 0xC3}, {25, 'a'}},
         {{{0xFE}, 20}, {{'a'}, 25}}},
        {"Alt with a UTF-8 character, each byte in time", {{0, esc}, {10, 0xC3}, {29, 0xA9}},
         {{{0, unknown}, 29}}},
    };
    // The terminal is a temporary that is gone at the end of the statement, so its pipe is closed
    // and `current` cleared before the next case builds its own.
    for (const auto& c : cases) EXPECT_EQ(scheduled_terminal(c.bytes).keys(), c.keys) << c.name;
}

}  // namespace
