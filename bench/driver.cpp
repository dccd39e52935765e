// make bench: runs the program and the reference in a pseudo-terminal several
// times each and prints the medians of what a user's terminal sees, each
// beside the reference's figure and the aim.
//   bench_driver PROGRAM REFERENCE [RUNS]
#include <signal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "pty_run.h"

namespace {

using bench::pty_run;

// This is the whole environment of both programs; nothing is inherited from the shell that starts
// the benchmark, so its settings cannot alter the output.
const std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8",
                                              "PATH=/usr/bin:/bin"};
// The labels of the two CPU rows in the table say 3 s and have to change with this.
constexpr double wait_s = 3;
const std::string esc = "\x1b";
// The Down key's three bytes go out in a single write; sent one by one, the first would look like
// a lone Esc.
const std::string down = "\x1b[B";

// What is measured; a program without such a step has no samples of it.
enum figure {
    startup_ms,
    startup_bytes,
    map_change_bytes,
    plot_bytes,
    find_bytes,
    info_bytes,
    cpu_command_ms,
    cpu_editor_ms,
    esc_ms,
    worksheet_mb,
    peak_mb,
    // Must stay last: it is the number of figures and sizes the array of samples.
    figure_count
};
using samples = std::array<std::vector<double>, figure_count>;

// Start-ups are short and vary most: each run adds this many more of each program.
constexpr int extra_startups = 10;

void note(samples& s, figure what, double value) { s[what].push_back(value); }
// The cast selects the overload for double; without it this function would call itself.
void note(samples& s, figure what, long long value) { note(s, what, static_cast<double>(value)); }
double megabytes(long kb) { return static_cast<double>(kb) / 1024; }

// Each key in its own write, as typed; the bytes of all the answers.
long long type_keys(pty_run& run, const std::string& keys) {
    long long total = 0;
    // answer_to() settles after each key and throws if no output follows, so this suits only keys
    // that the program answers on the screen.
    for (char key : keys) total += bench::answer_to(run, std::string(1, key));
    return total;
}

double cpu_ms_while_waiting(pty_run& run) {
    double before = bench::cpu_time(run);
    // Output is still read during the wait, so a program that writes meanwhile is not held up by a
    // full terminal buffer.
    bench::idle_for(run, wait_s);
    return (bench::cpu_time(run) - before) * 1000;
}

// The caller gets a program that is still running and has to end it and pass it to finish().
pty_run start_up(const std::string& path, samples& s) {
    pty_run run = bench::start({path}, environment);
    // Has to come first: settle() collects the output and sets the `last_byte` and `peak_kb` used
    // below.
    note(s, startup_bytes, bench::settle(run));
    // Measured to the last byte and not to the return of settle(), which also waits out 20 ms of
    // silence.
    note(s, startup_ms, (run.last_byte - run.started) * 1000);
    note(s, worksheet_mb, megabytes(run.peak_kb));
    return run;
}

void quick_start_up(const std::string& path, samples& s) {
    pty_run run = start_up(path, s);
    // Only the start-up is wanted, so the program is stopped by a signal instead of being led
    // through its quit question.
    kill(run.pid, SIGTERM);
    bench::finish(run);
}

double ms_to_answer(pty_run& run, const std::string& key) {
    // Taken before the write, so the figure spans the key's delivery and the answer up to its last
    // byte, but not the silence that settle() adds.
    double sent = bench::now();
    bench::answer_to(run, key);
    return (run.last_byte - sent) * 1000;
}

// The steps depend on each other: each key acts on the state left by those before it. The idle CPU
// is taken before any key is sent, and the map has to be set before PLOT and FIND are measured.
void program_session(const std::string& path, samples& s) {
    pty_run run = start_up(path, s);
    note(s, cpu_command_ms, cpu_ms_while_waiting(run));
    note(s, map_change_bytes, bench::answer_to(run, down));
    // A 7.5-minute map at 34 07 30 N, 118 07 30 W; the point 2.5 minutes
    // north and west of its corner.
    type_keys(run, "SM340730\r1180730\r");
    note(s, plot_bytes, type_keys(run, "P341000\r1181000\r"));
    note(s, find_bytes, type_keys(run, "F12.5\r8.25\r"));
    // Leaves the program waiting inside PLOT's line editor, where the next line measures idle CPU;
    // the two Enters afterwards move on from there.
    bench::answer_to(run, "P");
    note(s, cpu_editor_ms, cpu_ms_while_waiting(run));
    type_keys(run, "\r\r");
    note(s, info_bytes, bench::answer_to(run, "?"));
    // This Esc follows the info page and is not timed; the next one, which brings the quit
    // question, is.
    bench::answer_to(run, esc);
    note(s, esc_ms, ms_to_answer(run, esc));
    type_keys(run, "nQ");
    // Sent with type() and not answer_to(), because settle() throws when the program ends and this
    // key ends it.
    bench::type(run, "y");
    bench::finish(run);
    // The peak comes from the last settle(), before the final key; finish() does not sample
    // memory.
    note(s, peak_mb, megabytes(run.peak_kb));
}

// The reference answers its first key as the program answers Esc.
void reference_session(const std::string& path, samples& s) {
    // Only the figures noted here and in start_up() exist for the reference; the others stay empty
    // and print as "-".
    pty_run run = start_up(path, s);
    note(s, cpu_command_ms, cpu_ms_while_waiting(run));
    note(s, esc_ms, ms_to_answer(run, esc));
    bench::type(run, "x");
    bench::finish(run);
    note(s, peak_mb, megabytes(run.peak_kb));
}

double median(std::vector<double> v) {
    // No samples give NAN, which shown() prints as "-".
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    // An even count averages the middle two: 10, 12, 14 and 20 give 13.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// How a figure is judged: against the reference (its ratio at most `limit`),
// or on its own (below `limit`, or at most `limit`), or not at all.
enum class aim { ratio_at_most, below, at_most, none };

struct row {
    figure what;
    const char* label;
    const char* format;
    aim kind;
    double limit;
};

// Rows print in this order, and each finds its samples through `what`, so they may be rearranged
// freely. A format must take one double.
constexpr row rows[] = {
    {startup_ms, "start-up to the complete worksheet, ms", "%.1f", aim::ratio_at_most, 1.10},
    {startup_bytes, "bytes at start-up", "%.0f", aim::ratio_at_most, 1.10},
    {map_change_bytes, "bytes for one map change (Down)", "%.0f", aim::below, 200},
    {plot_bytes, "bytes for a whole PLOT", "%.0f", aim::none, 0},
    {find_bytes, "bytes for a whole FIND", "%.0f", aim::none, 0},
    {info_bytes, "bytes for the first info page", "%.0f", aim::none, 0},
    {cpu_command_ms, "CPU in 3 s at the command key, ms", "%.2f", aim::at_most, 0},
    {cpu_editor_ms, "CPU in 3 s in the line editor, ms", "%.2f", aim::at_most, 0},
    {esc_ms, "lone Esc to the quit question, ms", "%.1f", aim::below, 30},
    {worksheet_mb, "resident memory at the worksheet, MB", "%.2f", aim::none, 0},
    {peak_mb, "peak resident memory, MB", "%.2f", aim::ratio_at_most, 1.15},
};

std::string shown(const char* format, double value) {
    if (std::isnan(value)) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string aim_text(const row& r) {
    char text[32];
    switch (r.kind) {
        case aim::ratio_at_most: std::snprintf(text, sizeof text, "ratio <= %.2f", r.limit); break;
        case aim::below: std::snprintf(text, sizeof text, "< %g", r.limit); break;
        // Prints the bare limit, so the CPU rows show "0" as their aim.
        case aim::at_most: std::snprintf(text, sizeof text, "%g", r.limit); break;
        case aim::none: return "";
    }
    return text;
}

// Judges the unrounded figure: 0.004 ms of CPU prints as 0.00 but is above a limit of 0 and counts
// as MISSED. A ratio of NAN fails its comparison as well.
const char* verdict(const row& r, double value, double ratio) {
    switch (r.kind) {
        case aim::ratio_at_most: return ratio <= r.limit ? "met" : "MISSED";
        case aim::below: return value < r.limit ? "met" : "MISSED";
        case aim::at_most: return value <= r.limit ? "met" : "MISSED";
        case aim::none: return "";
    }
    return "";
}

void print_table(const samples& program, const samples& reference, int runs) {
    // Each run adds one start-up from its session and ten quick ones, so 5 runs make 55 for each
    // program.
    std::printf(
        "Medians of %d runs each (start-up: of %d start-ups each), in a pseudo-terminal"
        " of 80x25, TERM=xterm-256color\n\n",
        runs, runs * (1 + extra_startups));
    std::printf("| %-40s | %8s | %9s | %5s | %-13s | %-6s |\n", "measure", "QUADFIX", "reference",
                "ratio", "aim", "");
    // The 42 dashes span the 40-character label and the blank on either side of it.
    std::printf("|%s|----------|-----------|-------|---------------|--------|\n",
                std::string(42, '-').c_str());
    for (const row& r : rows) {
        double value = median(program[r.what]);
        double ref = median(reference[r.what]);
        // False for zero and for NAN alike, so a reference that used no CPU or has no samples
        // leads to "-" and not to a division by zero.
        double ratio = ref > 0 ? value / ref : NAN;
        std::printf("| %-40s | %8s | %9s | %5s | %-13s | %-6s |\n", r.label,
                    shown(r.format, value).c_str(), shown(r.format, ref).c_str(),
                    shown("%.2f", ratio).c_str(), aim_text(r).c_str(), verdict(r, value, ratio));
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_driver PROGRAM REFERENCE [RUNS]\n");
        return 2;
    }
    // Text that is not a number counts as 0 and is raised to one run.
    int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    // The pty functions throw when a program ends early or does not settle; the benchmark then
    // stops without printing a table.
    try {
        samples program, reference;
        // Program and reference alternate within each run, so a busy spell of the machine falls on
        // both.
        for (int i = 0; i < runs; ++i) {
            // Progress goes to standard error, which leaves only the table on standard output.
            std::fprintf(stderr, "run %d of %d\n", i + 1, runs);
            program_session(argv[1], program);
            reference_session(argv[2], reference);
            for (int j = 0; j < extra_startups; ++j) {
                quick_start_up(argv[1], program);
                quick_start_up(argv[2], reference);
            }
        }
        print_table(program, reference, runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_driver: %s\n", e.what());
        return 1;
    }
    return 0;
}
