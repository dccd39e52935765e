// The terminal's key decoder on an arbitrary byte stream: every byte must
// end up in exactly one keystroke, each keystroke well formed.
#pragma once

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/keymap.h"
#include "console/tty_input.h"

namespace fuzz {

namespace detail {

// The most bytes one keystroke may take: ESC and the longest sequence read.
constexpr int longest_key_bytes = 33;

// A pipe that stands for the terminal, made once and emptied after each run.
struct byte_pipe {
    int read_end = -1, write_end = -1;
    byte_pipe() {
        int fds[2];
        if (pipe(fds) == 0) {
            read_end = fds[0];
            write_end = fds[1];
        }
    }
};

inline byte_pipe& terminal() {
    static byte_pipe p;
    return p;
}

inline int bytes_waiting(int fd) {
    int n = 0;
    ioctl(fd, FIONREAD, &n);
    return n;
}

inline int unread(const con::tty::key_reader& r) {
    return bytes_waiting(r.fd) + (r.pushed >= 0 ? 1 : 0);
}

inline std::string at(size_t offset, const std::string& what) {
    return "at byte " + std::to_string(offset) + ": " + what;
}

// Reads keystrokes while bytes are left, each a whole keystroke from at
// least one byte; `offset` counts the bytes taken so far.
inline std::string decode_waiting(con::tty::key_reader& r, const uint8_t* data, size_t& offset) {
    while (unread(r) > 0) {
        int before = unread(r);
        con::key_codes key{};
        con::tty::event e = con::tty::read_key(r, true, key);
        if (e != con::tty::event::key) return at(offset, "an event other than a key");
        int taken = before - unread(r);
        if (taken < 1) return at(offset, "a key from no byte");
        if (taken > longest_key_bytes) return at(offset, "a key from too many bytes");
        if (key.count == 2 && key.code[0] != 0) return at(offset, "two codes without the 0");
        if (key.count == 1 && key.code[0] == 0) return at(offset, "a lone 0, read as a prefix");
        if (key.count != 1 && key.count != 2) return at(offset, "a key of no codes");
        uint8_t first = data[offset];
        if (taken == 1 && first == 0x1B && !(key.count == 1 && key.code[0] == 27))
            return at(offset, "a lone Esc that is not the Esc key");
        bool plain_byte = first != 0x1B && (first < 0x80 || !r.utf8);
        if (taken == 1 && plain_byte) {
            con::key_codes expected = con::byte_key(first);
            if (expected.count != key.count || expected.code[0] != key.code[0] ||
                (key.count == 2 && expected.code[1] != key.code[1]))
                return at(offset, "a byte that is not its own key");
        }
        offset += static_cast<size_t>(taken);
    }
    return "";
}

}  // namespace detail

// Feeds `data` to the decoder in pieces of `piece` bytes (0: all at once),
// a pause after each, as a terminal that sends them in separate writes;
// what went wrong, or empty.
inline std::string decode_all(const uint8_t* data, size_t size, size_t piece, bool utf8) {
    detail::byte_pipe& p = detail::terminal();
    if (p.read_end < 0) return "no pipe";
    con::tty::key_reader reader{p.read_end, utf8};
    size_t written = 0, taken = 0;
    while (written < size) {
        size_t n = piece == 0 ? size - written : std::min(piece, size - written);
        if (write(p.write_end, data + written, n) != static_cast<ssize_t>(n)) return "short write";
        written += n;
        std::string fault = detail::decode_waiting(reader, data, taken);
        if (!fault.empty()) return fault;
    }
    if (taken != size)
        return std::to_string(size - taken) + " of " + std::to_string(size) + " bytes lost";
    return "";
}

}  // namespace fuzz
