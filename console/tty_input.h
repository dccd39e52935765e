// Reading keystrokes from a terminal's file descriptor, and the signals that
// can interrupt the wait. Signals are held back except while waiting, so no
// output is ever interrupted and no signal is lost between test and wait.
#pragma once

#include <termios.h>

#include <string>

#include "console/backend.h"

namespace con::tty {

enum class event { key, none, resized, stopped, continued, quit, hangup };

void install_signal_handlers();
// On a fault of the program itself: `mode` back onto `fd` and `reset` written
// to it, then the signal takes its course.
void install_fault_handlers(int fd, const termios& mode, const std::string& reset);
void restore_signal_handlers();
// The signal behind the last `quit` event.
int quit_signal();

// Waits up to `timeout_ms` (-1: forever) for a byte on `fd`: `key` once one
// can be read, `none` when the time is up, or a signal's event.
using byte_wait = event (*)(int fd, int timeout_ms);

// The real wait: ppoll, with the held-back signals let through meanwhile.
event wait_for_byte(int fd, int timeout_ms);

struct key_reader {
    int fd;
    bool utf8;                       // the terminal sends UTF-8
    int pushed = -1;                 // a byte read ahead and not yet used
    byte_wait wait = wait_for_byte;  // a test puts a wait on its own clock here
};

// Milliseconds an escape sequence's next byte may take before the bytes so
// far are taken as they are: a lone ESC is the Esc key after this long. A
// terminal sends a whole sequence in one write, so its bytes come together;
// the wait is short enough that Esc still feels immediate.
constexpr int escape_timeout_ms = 20;

// Reads one keystroke. With `wait` false, returns `none` at once when no byte
// is waiting. Any event other than `key` interrupts the read.
event read_key(key_reader& reader, bool wait, key_codes& key);

// Sleeps until the monotonic clock reads `deadline_ms` or a signal event comes;
// `none` once the time is up.
event sleep_until(long long deadline_ms);
long long now_ms();

}  // namespace con::tty
