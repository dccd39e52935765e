#include "console/tty_input.h"

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/keymap.h"

namespace con::tty {
namespace {

volatile sig_atomic_t quit_signo = 0;
volatile sig_atomic_t resize_seen = 0;
volatile sig_atomic_t stop_seen = 0;
volatile sig_atomic_t continue_seen = 0;

const int handled_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
struct sigaction saved_actions[sizeof handled_signals / sizeof handled_signals[0]];
sigset_t saved_mask;
bool installed = false;

void on_signal(int signo) {
    switch (signo) {
        case SIGWINCH: resize_seen = 1; break;
        case SIGTSTP: stop_seen = 1; break;
        case SIGCONT: continue_seen = 1; break;
        default: quit_signo = signo; break;
    }
}

event take_signal_event() {
    if (quit_signo) return event::quit;
    if (stop_seen) {
        stop_seen = 0;
        return event::stopped;
    }
    if (continue_seen) {
        continue_seen = 0;
        return event::continued;
    }
    if (resize_seen) {
        resize_seen = 0;
        return event::resized;
    }
    return event::none;
}

// Waits for `fd` to be readable (fd -1: for nothing) up to `timeout_ms`
// (-1: forever), with the held-back signals let through meanwhile.
event wait_for(int fd, int timeout_ms) {
    event e = take_signal_event();
    if (e != event::none) return e;
    pollfd p{fd, POLLIN, 0};
    timespec ts{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
    int n = ppoll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, timeout_ms < 0 ? nullptr : &ts,
                  installed ? &saved_mask : nullptr);
    e = take_signal_event();
    if (e != event::none) return e;
    if (n > 0) return (p.revents & (POLLIN | POLLHUP | POLLERR)) ? event::key : event::none;
    return event::none;
}

// One byte, waiting up to `timeout_ms`; `none` when none came in time.
event next_byte(key_reader& r, int timeout_ms, unsigned char& byte) {
    if (r.pushed >= 0) {
        byte = static_cast<unsigned char>(r.pushed);
        r.pushed = -1;
        return event::key;
    }
    for (;;) {
        event e = wait_for(r.fd, timeout_ms);
        if (e != event::key) return e;
        ssize_t n = read(r.fd, &byte, 1);
        if (n == 1) return event::key;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return event::hangup;  // end of file or a read error: the terminal is gone
    }
}

event read_escape(key_reader& r, key_codes& key) {
    std::string seq;
    for (;;) {
        unsigned char b;
        event e = next_byte(r, escape_timeout_ms, b);
        if (e == event::none) break;
        if (e != event::key) return e;
        if (b == 0x1B) {  // ESC ESC: the first is the Esc key, the second starts afresh
            if (seq.empty()) {
                r.pushed = b;
                key = {{27, 0}, 1};
                return event::key;
            }
            r.pushed = b;
            break;
        }
        seq += static_cast<char>(b);
        if (escape_sequence_progress(seq) == sequence_progress::complete) break;
    }
    if (seq.empty()) {
        key = {{27, 0}, 1};
        return event::key;
    }
    return escape_key(seq, key) ? event::key : event::none;
}

event read_utf8(key_reader& r, unsigned char lead, key_codes& key) {
    std::string bytes(1, static_cast<char>(lead));
    int length = utf8_length(lead);
    while (static_cast<int>(bytes.size()) < length) {
        unsigned char b;
        event e = next_byte(r, escape_timeout_ms, b);
        if (e == event::none) break;
        if (e != event::key) return e;
        if ((b & 0xC0) != 0x80) {
            r.pushed = b;
            break;
        }
        bytes += static_cast<char>(b);
    }
    key = utf8_key(bytes);
    return event::key;
}

}  // namespace

void install_signal_handlers() {
    sigset_t block;
    sigemptyset(&block);
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: the wait must return to see the flag
    size_t i = 0;
    for (int s : handled_signals) {
        sigaction(s, &sa, &saved_actions[i++]);
        sigaddset(&block, s);
    }
    sigprocmask(SIG_BLOCK, &block, &saved_mask);
    installed = true;
}

void restore_signal_handlers() {
    if (!installed) return;
    size_t i = 0;
    for (int s : handled_signals) sigaction(s, &saved_actions[i++], nullptr);
    sigprocmask(SIG_SETMASK, &saved_mask, nullptr);
    installed = false;
}

int quit_signal() { return quit_signo; }

event read_key(key_reader& r, bool wait, key_codes& key) {
    for (;;) {
        unsigned char b;
        event e = next_byte(r, wait ? -1 : 0, b);
        if (e != event::key) return e;
        if (b == 0x1B) {
            e = read_escape(r, key);
        } else if (b >= 0x80 && r.utf8 && utf8_length(b) > 0) {
            e = read_utf8(r, b, key);
        } else {
            key = byte_key(b);
        }
        if (e != event::none) return e;
        // A sequence that names no key was dropped whole: read on.
    }
}

long long now_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

event sleep_until(long long deadline_ms) {
    for (;;) {
        long long left = deadline_ms - now_ms();
        if (left <= 0) return event::none;
        event e = wait_for(-1, static_cast<int>(left));
        if (e != event::none) return e;
    }
}

}  // namespace con::tty
