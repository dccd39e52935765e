#include "console/tty_input.h"

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/keymap.h"

namespace con::tty {
namespace {

volatile sig_atomic_t quit_signo = 0;
volatile sig_atomic_t resize_seen = 0;
volatile sig_atomic_t stop_seen = 0;
volatile sig_atomic_t continue_seen = 0;

// Signals that end the program by default and can come at any time: each is
// turned into an orderly end, so the terminal is given back first. The
// real-time signals join them at run time.
constexpr int ending_signals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT,  SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,  SIGXCPU, SIGXFSZ,
                                  SIGIO,   SIGPWR,  SIGSTKFLT, SIGWINCH, SIGTSTP, SIGCONT};
// Signals of a fault in the program itself: the terminal is given back from
// within the handler, and the signal then takes its course.
constexpr int fault_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

struct sigaction saved_actions[NSIG];
bool caught[NSIG];
sigset_t saved_mask;
bool installed = false;

// What the fault handler writes to give the terminal back.
int fault_fd = -1;
termios fault_mode;
char fault_reset[256];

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
        event e = r.wait(r.fd, timeout_ms);
        if (e != event::key) return e;
        ssize_t n = read(r.fd, &byte, 1);
        if (n == 1) return event::key;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return event::hangup;  // end of file or a read error: the terminal is gone
    }
}

// The rest of a UTF-8 character after its lead byte, as far as it comes.
event read_utf8_tail(key_reader& r, std::string& bytes) {
    int length = utf8_length(static_cast<unsigned char>(bytes[0]));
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
    return event::key;
}

// After an ESC: the Esc key alone, or a whole sequence, which always gives
// one key. Alt with a non-ASCII character is read whole, so that none of
// its bytes is taken for a key of its own.
event read_escape(key_reader& r, key_codes& key) {
    std::string seq;
    for (;;) {
        unsigned char b;
        event e = next_byte(r, escape_timeout_ms, b);
        if (e == event::none) break;
        if (e != event::key) return e;
        if (b == 0x1B) {  // ESC ESC: the first is the Esc key, the second starts afresh
            r.pushed = b;
            break;
        }
        seq += static_cast<char>(b);
        if (seq.size() == 1 && r.utf8 && utf8_length(b) > 0) {
            e = read_utf8_tail(r, seq);
            if (e != event::key) return e;
            key = ext_key(unknown_scan);
            return event::key;
        }
        if (escape_sequence_progress(seq) == sequence_progress::complete) break;
    }
    key = seq.empty() ? pc_key(27) : escape_key(seq);
    return event::key;
}

event read_utf8(key_reader& r, unsigned char lead, key_codes& key) {
    std::string bytes(1, static_cast<char>(lead));
    event e = read_utf8_tail(r, bytes);
    if (e == event::key) key = utf8_key(bytes);
    return e;
}

bool catch_signal(int signo, const struct sigaction& sa) {
    struct sigaction old {};
    if (sigaction(signo, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return false;
    sigaction(signo, &sa, &saved_actions[signo]);
    caught[signo] = true;
    return true;
}

void on_fault(int signo, siginfo_t* info, void*) {
    if (fault_fd >= 0) {
        tcsetattr(fault_fd, TCSANOW, &fault_mode);
        ssize_t ignored = write(fault_fd, fault_reset, std::strlen(fault_reset));
        (void)ignored;
    }
    sigaction(signo, &saved_actions[signo], nullptr);
    // A fault in the code happens again on return, now with the old action;
    // a signal sent by a process is sent again.
    if (info->si_code <= 0) raise(signo);
}

}  // namespace

void install_signal_handlers() {
    sigset_t block;
    sigemptyset(&block);
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: the wait must return to see the flag
    for (int s : ending_signals)
        if (catch_signal(s, sa)) sigaddset(&block, s);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
        if (catch_signal(s, sa)) sigaddset(&block, s);
    sigprocmask(SIG_BLOCK, &block, &saved_mask);
    installed = true;
}

void install_fault_handlers(int fd, const termios& mode, const std::string& reset) {
    fault_fd = fd;
    fault_mode = mode;
    std::snprintf(fault_reset, sizeof fault_reset, "%s", reset.c_str());
    struct sigaction sa {};
    sa.sa_sigaction = on_fault;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO;
    for (int s : fault_signals) catch_signal(s, sa);
}

void restore_signal_handlers() {
    if (!installed) return;
    for (int s = 1; s < NSIG; ++s)
        if (caught[s]) {
            sigaction(s, &saved_actions[s], nullptr);
            caught[s] = false;
        }
    sigprocmask(SIG_SETMASK, &saved_mask, nullptr);
    fault_fd = -1;
    installed = false;
}

int quit_signal() { return quit_signo; }

event wait_for_byte(int fd, int timeout_ms) { return wait_for(fd, timeout_ms); }

event read_key(key_reader& r, bool wait, key_codes& key) {
    unsigned char b;
    event e = next_byte(r, wait ? -1 : 0, b);
    if (e != event::key) return e;
    if (b == 0x1B) return read_escape(r, key);
    if (b >= 0x80 && r.utf8 && utf8_length(b) > 0) return read_utf8(r, b, key);
    key = byte_key(b);
    return event::key;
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
