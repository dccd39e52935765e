// A CSV run's messages on standard error: kept and written a few kilobytes at
// a time, each write holding whole messages, in order, all of them out when
// the run ends, however it ends.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/output.h"
#include "cli_run.h"

namespace {

// Keeps each write that reaches it apart.
class write_log : public std::streambuf {
public:
    std::vector<std::string> writes;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        writes.emplace_back(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            writes.emplace_back(1, traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
};

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    return test::run_cli(args, in, out, err);
}

// Rows off the map, each with its message.
std::string off_map_rows(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "340730,1181500,351000,1181930\n";
    return text;
}

std::string expected_messages(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "quadfix: row " + std::to_string(i) + ": location not on map\n";
    return text;
}

void expect_whole_messages(const std::vector<std::string>& writes) {
    for (const std::string& w : writes) {
        EXPECT_EQ(w.rfind("quadfix: ", 0), 0U) << w.substr(0, 40);
        EXPECT_EQ(w.back(), '\n');
    }
}

TEST(CliMessages, FailingRowsShareWritesOfWholeMessages) {
    const int rows = 2000;
    std::istringstream in(off_map_rows(rows));
    std::ostringstream out;
    write_log log;
    std::ostream err(&log);
    EXPECT_EQ(run({"plot"}, in, out, err), 1);
    std::string all;
    for (const std::string& w : log.writes) all += w;
    EXPECT_EQ(all, expected_messages(rows));
    EXPECT_LT(log.writes.size(), static_cast<std::size_t>(rows) / 10);
    expect_whole_messages(log.writes);
}

// A failed write of standard output stops the run: the rows' messages come
// out first, then the one that names the failure.
TEST(CliMessages, RowMessagesComeOutBeforeAFailedWrite) {
    std::istringstream in(off_map_rows(3));
    cli::fd_outbuf closed(-1, 16);
    std::ostream out(&closed);
    write_log log;
    std::ostream err(&log);
    EXPECT_EQ(run({"plot"}, in, out, err), 3);
    std::string all;
    for (const std::string& w : log.writes) all += w;
    EXPECT_EQ(all, expected_messages(1) + "quadfix: standard output: Bad file descriptor\n");
    expect_whole_messages(log.writes);
}

}  // namespace
