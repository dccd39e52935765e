// One program run in a pseudo-terminal of 80x25, driven as a user's terminal
// drives it: keys written in one write each, every byte of output read and
// counted as it comes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

struct pty_run {
    pid_t pid = -1;
    int master = -1;
    int slave = -1;  // kept open to see how much typed input is still unread
    double started = 0;
    double last_byte = 0;  // when the last byte of output came
    long long bytes = 0;   // output bytes read so far
    long peak_kb = 0;      // the largest resident set seen, in kilobytes
};

// Seconds on the monotonic clock.
double now();

// Starts `argv` on a fresh pseudo-terminal with `env` as its environment.
pty_run start(const std::vector<std::string>& argv, const std::vector<std::string>& env);

void type(pty_run& run, const std::string& bytes);

// Reads output until the program has produced some, has read every typed
// byte, is waiting for the next key and has written nothing for a while;
// then notes its peak resident set. Returns the bytes read meanwhile.
// Throws std::runtime_error on a time-out.
long long settle(pty_run& run);

// Types `key` and settles: the bytes of the program's answer.
long long answer_to(pty_run& run, const std::string& key);

// Reads output while `seconds` pass.
void idle_for(pty_run& run, double seconds);

// CPU time the program has used so far, in seconds.
double cpu_time(const pty_run& run);

// Waits for the program to end, reading its output meanwhile.
void finish(pty_run& run);

}  // namespace bench
