#include "pty_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

// Output that pauses this long, from a program waiting for a key, is complete.
constexpr double quiet_s = 0.02;
constexpr double settle_limit_s = 10;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Reads what is waiting on the master, waiting up to `timeout_ms` for it.
// The driver holds the slave open, so the master never reads an end of file.
void read_output(pty_run& run, int timeout_ms) {
    pollfd p{run.master, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return;
    char buffer[65536];
    ssize_t n = read(run.master, buffer, sizeof buffer);
    if (n > 0) {
        run.bytes += n;
        run.last_byte = now();
    }
}

// Whether the program has ended; it stays unreaped for finish() to see.
bool ended(const pty_run& run) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(run.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid != 0;
}

bool typed_input_read(const pty_run& run) {
    int unread = 0;
    return ioctl(run.slave, FIONREAD, &unread) == 0 && unread == 0;
}

// Whether the process sleeps, from its state in /proc.
bool sleeping(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    size_t after_name = line.rfind(") ");
    return after_name != std::string::npos && line.compare(after_name + 2, 1, "S") == 0;
}

// Whether the program sleeps in a system call that waits for its terminal:
// a read of standard input, or a poll or select on one descriptor or more.
// A poll on none is a timed delay, not a wait for a key. Where the system
// call cannot be read, any sleep counts.
bool waiting_for_key(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::string first;
    if (!(f >> first)) return sleeping(pid);
    if (first == "running") return false;
    long nr = std::strtol(first.c_str(), nullptr, 10);
    std::string a0, a1;
    f >> a0 >> a1;
    long arg0 = std::strtol(a0.c_str(), nullptr, 16);
    long arg1 = std::strtol(a1.c_str(), nullptr, 16);
    if (nr == SYS_read) return arg0 == 0;
    if (nr == SYS_ppoll) return arg1 > 0;
    if (nr == SYS_pselect6) return arg0 > 0;
#ifdef SYS_poll
    if (nr == SYS_poll) return arg1 > 0;
#endif
#ifdef SYS_select
    if (nr == SYS_select) return arg0 > 0;
#endif
    return false;
}

// The high-water mark of the resident set since exec. The rusage of the
// child would count the pages of this driver, which it had before exec.
long peak_resident_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "VmHWM:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

}  // namespace

double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

pty_run start(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    pty_run run;
    winsize size{25, 80, 0, 0};
    if (openpty(&run.master, &run.slave, nullptr, nullptr, &size) != 0) fail("openpty failed");
    fcntl(run.master, F_SETFD, FD_CLOEXEC);
    fcntl(run.slave, F_SETFD, FD_CLOEXEC);
    std::vector<char*> args, vars;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& v : env) vars.push_back(const_cast<char*>(v.c_str()));
    args.push_back(nullptr);
    vars.push_back(nullptr);
    run.started = now();
    run.pid = fork();
    if (run.pid < 0) fail("fork failed");
    if (run.pid == 0) {
        setsid();
        ioctl(run.slave, TIOCSCTTY, 0);
        for (int fd = 0; fd < 3; ++fd) dup2(run.slave, fd);
        execve(args[0], args.data(), vars.data());
        _exit(127);
    }
    return run;
}

void type(pty_run& run, const std::string& bytes) {
    if (write(run.master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        fail("cannot type into the terminal");
}

long long settle(pty_run& run) {
    long long before = run.bytes;
    double limit = now() + settle_limit_s;
    for (;;) {
        read_output(run, 5);
        if (ended(run)) fail("the program ended unexpectedly");
        bool quiet = run.bytes > before && now() - run.last_byte >= quiet_s;
        if (quiet && typed_input_read(run) && waiting_for_key(run.pid)) {
            run.peak_kb = std::max(run.peak_kb, peak_resident_kb(run.pid));
            return run.bytes - before;
        }
        if (now() > limit) fail("the program did not settle");
    }
}

long long answer_to(pty_run& run, const std::string& key) {
    type(run, key);
    return settle(run);
}

void idle_for(pty_run& run, double seconds) {
    double end = now() + seconds;
    for (double left = seconds; left > 0; left = end - now())
        read_output(run, static_cast<int>(left * 1000) + 1);
}

double cpu_time(const pty_run& run) {
    // The scheduler's own count, in nanoseconds; clock ticks where it is missing.
    std::ifstream sched("/proc/" + std::to_string(run.pid) + "/schedstat");
    long long ns = 0;
    if (sched >> ns) return static_cast<double>(ns) * 1e-9;
    std::ifstream stat("/proc/" + std::to_string(run.pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void finish(pty_run& run) {
    double limit = now() + settle_limit_s;
    int status = 0;
    while (waitpid(run.pid, &status, WNOHANG) == 0) {
        read_output(run, 5);
        if (now() > limit) fail("the program did not end");
    }
    close(run.master);
    close(run.slave);
}

}  // namespace bench
