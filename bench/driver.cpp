// make bench: runs the program and the reference in a pseudo-terminal several
// times each and prints the medians of what a user's terminal sees, each
// beside the reference's figure and the aim.
//   bench_driver PROGRAM REFERENCE [RUNS]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "pty_run.h"

namespace {

using bench::pty_run;

const std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8",
                                              "PATH=/usr/bin:/bin"};
constexpr double wait_s = 3;
const std::string esc = "\x1b";
const std::string down = "\x1b[B";

// Each figure of one run; NAN where a program has no such step.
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
    peak_mb,
    figure_count
};
using figures = std::vector<double>;

// Each key in its own write, as typed; the bytes of all the answers.
long long type_keys(pty_run& run, const std::string& keys) {
    long long total = 0;
    for (char key : keys) total += bench::answer_to(run, std::string(1, key));
    return total;
}

double cpu_ms_while_waiting(pty_run& run) {
    double before = bench::cpu_time(run);
    bench::idle_for(run, wait_s);
    return (bench::cpu_time(run) - before) * 1000;
}

void measure_startup(pty_run& run, figures& f) {
    f[startup_bytes] = static_cast<double>(bench::settle(run));
    f[startup_ms] = (run.last_byte - run.started) * 1000;
    f[cpu_command_ms] = cpu_ms_while_waiting(run);
}

double kilobytes_to_mb(long kb) { return static_cast<double>(kb) / 1024; }

figures run_program(const std::string& path) {
    figures f(figure_count, NAN);
    pty_run run = bench::start({path}, environment);
    measure_startup(run, f);
    f[map_change_bytes] = static_cast<double>(bench::answer_to(run, down));
    // A 7.5-minute map at 34 07 30 N, 118 07 30 W; the point 2.5 minutes
    // north and west of its corner.
    type_keys(run, "SM340730\r1180730\r");
    f[plot_bytes] = static_cast<double>(type_keys(run, "P341000\r1181000\r"));
    f[find_bytes] = static_cast<double>(type_keys(run, "F12.5\r8.25\r"));
    bench::answer_to(run, "P");
    f[cpu_editor_ms] = cpu_ms_while_waiting(run);
    type_keys(run, "\r\r");
    f[info_bytes] = static_cast<double>(bench::answer_to(run, "?"));
    bench::answer_to(run, esc);
    double sent = bench::now();
    bench::answer_to(run, esc);
    f[esc_ms] = (run.last_byte - sent) * 1000;
    type_keys(run, "nQ");
    bench::type(run, "y");
    bench::finish(run);
    f[peak_mb] = kilobytes_to_mb(run.peak_kb);
    return f;
}

// The reference answers its first key as the program answers Esc.
figures run_reference(const std::string& path) {
    figures f(figure_count, NAN);
    pty_run run = bench::start({path}, environment);
    measure_startup(run, f);
    double sent = bench::now();
    bench::answer_to(run, esc);
    f[esc_ms] = (run.last_byte - sent) * 1000;
    bench::type(run, "x");
    bench::finish(run);
    f[peak_mb] = kilobytes_to_mb(run.peak_kb);
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

figures medians(const std::vector<figures>& runs) {
    figures m(figure_count);
    for (int i = 0; i < figure_count; ++i) {
        std::vector<double> v;
        for (const figures& r : runs) v.push_back(r[static_cast<size_t>(i)]);
        m[static_cast<size_t>(i)] = median(v);
    }
    return m;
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
        case aim::at_most: std::snprintf(text, sizeof text, "%g", r.limit); break;
        case aim::none: return "";
    }
    return text;
}

const char* verdict(const row& r, double value, double ratio) {
    switch (r.kind) {
        case aim::ratio_at_most: return ratio <= r.limit ? "met" : "MISSED";
        case aim::below: return value < r.limit ? "met" : "MISSED";
        case aim::at_most: return value <= r.limit ? "met" : "MISSED";
        case aim::none: return "";
    }
    return "";
}

void print_table(const figures& program, const figures& reference, int runs) {
    std::printf("Medians of %d runs each, in a pseudo-terminal of 80x25, TERM=xterm-256color\n\n",
                runs);
    std::printf("| %-40s | %8s | %9s | %5s | %-13s | %-6s |\n", "measure", "QUADFIX", "reference",
                "ratio", "aim", "");
    std::printf("|%s|----------|-----------|-------|---------------|--------|\n",
                std::string(42, '-').c_str());
    for (const row& r : rows) {
        double value = program[r.what];
        double ref = reference[r.what];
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
    int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    try {
        std::vector<figures> program, reference;
        for (int i = 0; i < runs; ++i) {
            std::fprintf(stderr, "run %d of %d\n", i + 1, runs);
            program.push_back(run_program(argv[1]));
            reference.push_back(run_reference(argv[2]));
        }
        print_table(medians(program), medians(reference), runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_driver: %s\n", e.what());
        return 1;
    }
    return 0;
}
