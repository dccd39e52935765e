#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli {

fd_outbuf::fd_outbuf(int fd, std::size_t size) : fd_(fd), buffer_(size) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// What is left goes out; a failure here has no one to tell, and the
// command line flushes and checks before it ends.
fd_outbuf::~fd_outbuf() { drain(); }

// Every byte, a write at a time, an interrupted write tried again.
bool fd_outbuf::write_all(const char* p, std::size_t n) {
    while (n > 0 && error_ == 0) {
        ssize_t written = ::write(fd_, p, n);
        if (written > 0) {
            p += written;
            n -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno != EINTR) {
            error_ = errno;
        } else if (written == 0) {
            error_ = EIO;
        }
    }
    return error_ == 0;
}

// Writes the buffer out and empties it; after a failure the buffer is
// dropped, so that nothing is written past it.
bool fd_outbuf::drain() {
    bool ok = write_all(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
}

fd_outbuf::int_type fd_outbuf::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize fd_outbuf::xsputn(const char* s, std::streamsize n) {
    std::size_t size = static_cast<std::size_t>(n);
    if (size > static_cast<std::size_t>(epptr() - pptr())) {
        if (!drain()) return 0;
        // Larger than the whole buffer: written as it is.
        if (size >= buffer_.size()) return write_all(s, size) ? n : 0;
    }
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
}

int fd_outbuf::sync() { return drain() ? 0 : -1; }

fd_inbuf::fd_inbuf(int fd, std::size_t size) : fd_(fd), buffer_(size) {
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

fd_inbuf::int_type fd_inbuf::underflow() {
    while (!ended_) {
        ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(*gptr());
        }
        if (got == 0 || errno != EINTR) {
            ended_ = true;
            if (got < 0) error_ = errno;
        }
    }
    return traits_type::eof();
}

namespace {

// The errno a descriptor stream kept, or 0 for another kind of stream.
int stream_errno(const std::ios& s) {
    if (auto out = dynamic_cast<const fd_outbuf*>(s.rdbuf())) return out->error();
    if (auto in = dynamic_cast<const fd_inbuf*>(s.rdbuf())) return in->error();
    return 0;
}

}  // namespace

bool read_failed(const std::ios& s) { return s.bad() || stream_errno(s) != 0; }

std::string failure_reason(const std::ios& s, const char* fallback) {
    int error = stream_errno(s);
    return error ? std::strerror(error) : fallback;
}

}  // namespace cli
