// The command line on real descriptors: a failed write or read stops the run
// with one message and status 3, and what goes through a descriptor comes
// out whole, whatever the size of the buffers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli_run.h"

namespace {

// Runs whole commands on streams built over file descriptors, so that the system's own errors
// reach the command line. The write tests hand a failing descriptor to a command and expect status
// and a single message; the read tests do the same for input. The last test runs the same rows
// through string streams and then through temporary files with small buffers, and compares the two
// outputs.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    return test::run_cli(args, in, out, err);
}

// The header is 22 bytes and each row 30, so sites(20000) is 600,022 bytes.
std::string sites(int count) {
    std::string text = "se_lat,se_lng,lat,lng\n";
    for (int i = 0; i < count; ++i) text += "340730,1181500,341000,1181930\n";
    return text;
}

// A descriptor number that is open to nothing.
int closed_descriptor() {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    ::close(fds[1]);
    // The number is free again, so the next open in the process may be given it: use it before
    // anything else is opened.
    return fds[0];
}

// SIGPIPE ignored while it lives, so that a write to a closed pipe fails
// with EPIPE instead of ending the test binary.
struct sigpipe_ignored {
    void (*before)(int) = std::signal(SIGPIPE, SIG_IGN);
    ~sigpipe_ignored() { std::signal(SIGPIPE, before); }
};

struct write_case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
};

// With fewer rows than a buffer holds, the failure can show only when the buffer is flushed; the
// large case meets it while rows are still being read.
const write_case write_cases[] = {
    {"one site", {"plot", "340730", "1181500", "341000", "1181930"}, ""},
    {"--help", {"--help"}, ""},
    {"CSV rows, fewer than a buffer", {"plot"}, sites(3)},
    {"CSV rows, many buffers", {"plot"}, sites(20000)},
};

// Each case gets a new buffer and stream on the same descriptor, which stays the caller's to
// close.
void expect_write_failure(int fd, const char* reason) {
    for (const write_case& c : write_cases) {
        cli::fd_outbuf buffer(fd);
        std::ostream out(&buffer);
        std::istringstream in(c.input);
        std::ostringstream err;
        EXPECT_EQ(run(c.args, in, out, err), cli::io_failed) << c.what;
        // The whole text is compared, so a second message, or one for each row, would fail here.
        EXPECT_EQ(err.str(), std::string("quadfix: standard output: ") + reason + "\n") << c.what;
    }
}

TEST(CliWriteFailures, AFullDeviceStopsTheRunWithOneMessage) {
    int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    expect_write_failure(full, "No space left on device");
    ::close(full);
}

TEST(CliWriteFailures, AClosedStandardOutput) {
    expect_write_failure(closed_descriptor(), "Bad file descriptor");
}

TEST(CliWriteFailures, AClosedPipeStopsTheRunAtTheFirstFailedWrite) {
    sigpipe_ignored ignored;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    const std::string input = sites(100000);
    std::istringstream in(input);
    cli::fd_outbuf buffer(fds[1]);
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(run({"plot"}, in, out, err), cli::io_failed);
    EXPECT_EQ(err.str(), "quadfix: standard output: Broken pipe\n");
    // One buffer's worth of rows was computed, not the whole input.
    auto read = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    // The input is 3,000,022 bytes, so the run must stop before byte 300,002. The position is
    // asked of the buffer because tellg() gives -1 on a failed stream, which would pass this
    // comparison.
    EXPECT_LT(read, static_cast<std::streamoff>(input.size() / 10));
    ::close(fds[1]);
}

TEST(CliWriteFailures, AStreamOfAnotherKindSaysTheWriteFailed) {
    std::istringstream in;
    std::ostringstream out, err;
    // A string stream has no descriptor and no system error to name, hence the general wording
    // expected below.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(run({"size", "34", "118"}, in, out, err), cli::io_failed);
    EXPECT_EQ(err.str(), "quadfix: standard output: write failed\n");
}

void expect_read_failure(int fd, const char* reason) {
    cli::fd_inbuf buffer(fd);
    std::istream in(&buffer);
    std::ostringstream out, err;
    EXPECT_EQ(run({"size"}, in, out, err), cli::io_failed) << reason;
    EXPECT_EQ(out.str(), "") << reason;
    EXPECT_EQ(err.str(), std::string("quadfix: standard input: ") + reason + "\n");
}

TEST(CliReadFailures, ADirectoryOrAClosedStandardInput) {
    // A directory opens for reading without error; it is the read that fails.
    int directory = ::open(FIXTURE_DIR, O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    expect_read_failure(directory, "Is a directory");
    ::close(directory);
    expect_read_failure(closed_descriptor(), "Bad file descriptor");
}

// A temporary file's descriptor, holding `text`, read from its start.
struct temporary_file {
    std::FILE* file = std::tmpfile();
    int fd() const { return fileno(file); }
    explicit temporary_file(const std::string& text = "") {
        EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
        // Without the flush the text could still sit in the FILE's own buffer, where reads through
        // the descriptor would not find it.
        std::fflush(file);
        ::lseek(fd(), 0, SEEK_SET);
    }
    ~temporary_file() { std::fclose(file); }
    // Moves the offset that writers of this descriptor share, so call it only once they have
    // finished.
    std::string text() const {
        std::string all;
        ::lseek(fd(), 0, SEEK_SET);
        char chunk[4096];
        for (ssize_t n; (n = ::read(fd(), chunk, sizeof chunk)) > 0;)
            all.append(chunk, static_cast<std::size_t>(n));
        return all;
    }
};

TEST(CliDescriptors, RowsComeOutWholeWhateverTheBufferSize) {
    // Rows across many buffers, a field longer than any, a quote and a CR LF.
    std::string input;
    for (int i = 0; i < 2000; ++i) input += "340730,1181500,341000,1181930,\n";
    input += "340730,1181500,341000,1181930," + std::string(150000, 'x') + "\r\n" +
             "\"34 07 30\",118.25,341000,\"1181930\",\n";
    std::istringstream string_in(input);
    std::ostringstream expected, string_err;
    ASSERT_EQ(run({"plot"}, string_in, expected, string_err), cli::computed);
    // Size 1 puts a boundary between all bytes, the CR and LF included; size 7 shifts it along the
    // 31-byte rows, as 31 is no multiple of 7.
    for (std::size_t size : {std::size_t{1}, std::size_t{7}, cli::io_buffer_size}) {
        temporary_file in_file(input), out_file;
        cli::fd_inbuf in_buffer(in_file.fd(), size);
        cli::fd_outbuf out_buffer(out_file.fd(), size);
        std::istream in(&in_buffer);
        std::ostream out(&out_buffer);
        std::ostringstream err;
        EXPECT_EQ(run({"plot"}, in, out, err), cli::computed) << size;
        EXPECT_EQ(err.str(), "") << size;
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of over 200,000
        // bytes.
        EXPECT_TRUE(out_file.text() == expected.str()) << "buffers of " << size << " bytes";
    }
}

}  // namespace
