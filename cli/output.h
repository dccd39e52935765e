// Standard input and output as streams over their file descriptors, with a
// large buffer and the reason of a failed read or write kept, so that the
// command line can stop at the first failure and say what it was.
#pragma once

#include <ios>
#include <streambuf>
#include <string>
#include <vector>

namespace cli {

constexpr std::size_t io_buffer_size = 64 * 1024;

// Writes through write(2) once its buffer is full or on a flush. After a
// failed write it keeps the errno and takes nothing more.
class fd_outbuf : public std::streambuf {
public:
    explicit fd_outbuf(int fd, std::size_t size = io_buffer_size);
    ~fd_outbuf() override;
    fd_outbuf(const fd_outbuf&) = delete;
    fd_outbuf& operator=(const fd_outbuf&) = delete;
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool drain();
    bool write_all(const char* p, std::size_t n);

    int fd_;
    std::vector<char> buffer_;
    int error_ = 0;
};

// Reads through read(2), a buffer at a time. The end of the input and a
// failed read both end it for good; a failed read keeps its errno.
class fd_inbuf : public std::streambuf {
public:
    explicit fd_inbuf(int fd, std::size_t size = io_buffer_size);
    fd_inbuf(const fd_inbuf&) = delete;
    fd_inbuf& operator=(const fd_inbuf&) = delete;
    int error() const { return error_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    std::vector<char> buffer_;
    bool ended_ = false;
    int error_ = 0;
};

// True when a read from `s` failed: its descriptor reported an error or the
// stream itself is bad.
bool read_failed(const std::ios& s);

// Why the last read or write on `s` failed, in the system's words when `s`
// is over a descriptor ("No space left on device"), else `fallback`.
std::string failure_reason(const std::ios& s, const char* fallback);

}  // namespace cli
