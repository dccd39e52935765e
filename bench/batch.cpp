// make bench, the batch part: a million generated sites through the command
// line's plot and find, and as many lines through PROJ's cs2cs and
// GeographicLib's GeodSolve in the same run, with rows a second and peak
// memory for each.
//   batch_bench QUADFIX [ROWS [RUNS]]
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Monotonic time has no meaning as a date; run() uses the difference of two calls, which a change
// of the system clock cannot disturb.
double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "batch_bench: %s\n", why.c_str());
    std::exit(1);
}

// The high-water mark of the resident set since exec, in kB.
long peak_resident_kb(pid_t pid) {
    // A process that has ended but is not yet reaped has no VmHWM line, so the answer is then 0;
    // drain() keeps the larger figure and loses nothing by it.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "VmHWM:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

struct timing {
    double seconds = 0;
    long peak_kb = 0;
    long long bytes_out = 0;
    // Stays -1 until run() has reaped the child.
    int status = -1;
};

// Drains the child's output; between reads, its memory's high-water mark.
void drain(int out, pid_t pid, timing& t) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        pollfd p{out, POLLIN, 0};
        // The wait is at most 10 ms, so the memory is sampled even while the child computes and
        // writes nothing.
        if (poll(&p, 1, 10) > 0) {
            ssize_t n = read(out, buffer.data(), buffer.size());
            // End of file comes once every write end of the pipe is closed, which is why run()
            // closes its own copy before draining.
            if (n <= 0) break;
            t.bytes_out += n;
        }
        long kb = peak_resident_kb(pid);
        if (kb > t.peak_kb) t.peak_kb = kb;
    }
}

// Runs `argv` with standard input from `input`, standard error discarded.
timing run(const std::vector<std::string>& argv, const std::string& input) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) fail("pipe failed");
    timing t;
    // The clock starts before the fork, so the time covers process start, reading the input, the
    // work and the exit.
    double started = now();
    pid_t pid = fork();
    if (pid < 0) fail("fork failed");
    if (pid == 0) {
        int in = open(input.c_str(), O_RDONLY);
        int null = open("/dev/null", O_WRONLY);
        // 127 is also the status after a failed execv below; main() takes it to mean that the
        // program could not be run and stops the benchmark.
        if (in < 0 || null < 0) _exit(127);
        dup2(in, 0);
        dup2(pipe_fds[1], 1);
        dup2(null, 2);
        close(pipe_fds[0]);
        std::vector<char*> args;
        // The pointers borrow the strings of `argv`, which stay alive in the child's copy of
        // memory until execv replaces it.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // execv does not search PATH, so the first argument has to be a path to the program, not a
        // bare name.
        execv(args[0], args.data());
        _exit(127);
    }
    // While the parent held this write end open, read() in drain() would never report end of file
    // and the loop would not finish.
    close(pipe_fds[1]);
    drain(pipe_fds[0], pid, t);
    close(pipe_fds[0]);
    int status = 0;
    // The wait comes after the drain: a child with more output than the pipe holds would block in
    // write, and waiting for it first would hang both.
    waitpid(pid, &status, 0);
    t.seconds = now() - started;
    // A death by signal is told apart as 128 plus its number, so signal 9 gives 137.
    t.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return t;
}

// Sites on 7.5' sheets across the United States, in the forms engineers type.
struct site {
    // Both longitude fields count west as positive. A corner is a multiple of 450 seconds, which
    // is 7.5 minutes, and the offsets run from 0 to 450 north and west of it.
    long se_lat_s, se_lng_s;  // seconds of arc
    long north_s, west_s;     // within the sheet
    double up, over;          // cm, within the sheet's size on paper
};

// Packs seconds of arc as DDMMSS: 122850 is 34 degrees, 7 minutes and 30 seconds and gives 340730.
// The degrees are not padded, but sites() starts at 25, so the text has at least six digits, the
// length from which cli/angle_forms.cpp reads bare digits as DDMMSS.
std::string dms(long seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%ld%02ld%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// Six decimals are a step of 0.0036 seconds of arc, well below the whole seconds in which the
// sites are generated.
std::string decimal(double degrees) {
    char text[24];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    return text;
}

std::vector<site> sites(long rows) {
    // The fixed seed gives the same sites on each run with the same standard library, so figures
    // from separate runs stay comparable.
    std::mt19937_64 random(1995);
    // Corners are drawn in eighths of a degree and scaled by 450 seconds: a draw of 273 becomes
    // 122850, or 34 07 30. Both bounds are included, so a site can lie exactly on the edge of its
    // sheet.
    std::uniform_int_distribution<long> lat(25 * 8, 48 * 8), lng(68 * 8, 124 * 8), within(0, 450);
    std::uniform_real_distribution<double> up(0, 57), over(0, 42);
    std::vector<site> s(static_cast<size_t>(rows));
    // Values in a braced list are evaluated from left to right, so the order of the draws is
    // fixed; reordering the fields would change every site.
    for (site& one : s)
        one = {lat(random) * 450, lng(random) * 450, within(random),
               within(random),    up(random),        over(random)};
    return s;
}

void write_file(const std::string& path, const std::vector<site>& all,
                std::string (*line)(const site&)) {
    std::ofstream out(path);
    for (const site& s : all) out << line(s) << '\n';
    // A stream that has failed stays failed, so this one check after the loop also catches an
    // error in an earlier row.
    if (!out) fail("cannot write " + path);
}

// Corner latitude and longitude, then those of the point, which lies on the sheet because its
// offsets are at most 450 seconds.
std::string plot_line(const site& s) {
    return dms(s.se_lat_s) + "," + dms(s.se_lng_s) + "," + dms(s.se_lat_s + s.north_s) + "," +
           dms(s.se_lng_s + s.west_s);
}
std::string plot_off_map_line(const site& s) {
    // The extra 900 seconds put the point 900 to 1350 seconds north of the corner, past the
    // sheet's 450, so no row can fall on the map.
    return dms(s.se_lat_s) + "," + dms(s.se_lng_s) + "," + dms(s.se_lat_s + 900 + s.north_s) + "," +
           dms(s.se_lng_s + s.west_s);
}
std::string find_line(const site& s) {
    char distances[32];
    // The distance across comes before the distance up, the reverse of their order in `site`.
    std::snprintf(distances, sizeof distances, ",%.2f,%.2f", s.over, s.up);
    return dms(s.se_lat_s) + "," + dms(s.se_lng_s) + distances;
}
// cs2cs: longitude east-positive and latitude, to UTM.
std::string cs2cs_line(const site& s) {
    // The sites count west as positive, hence the minus sign: 425250 seconds west becomes
    // -118.125000.
    return decimal(-static_cast<double>(s.se_lng_s + s.west_s) / 3600) + " " +
           decimal(static_cast<double>(s.se_lat_s + s.north_s) / 3600);
}
// cs2cs EPSG:4267 EPSG:4269: latitude and longitude east-positive, as EPSG orders them.
std::string cs2cs_datum_line(const site& s) {
    return decimal(static_cast<double>(s.se_lat_s + s.north_s) / 3600) + " " +
           decimal(-static_cast<double>(s.se_lng_s + s.west_s) / 3600);
}
// GeodSolve -i: the geodesic from the SE corner to the site.
std::string geodsolve_line(const site& s) {
    // Two points to a line, each latitude first: the corner without its offsets, then the site
    // with them.
    return decimal(static_cast<double>(s.se_lat_s) / 3600) + " " +
           decimal(-static_cast<double>(s.se_lng_s) / 3600) + " " +
           decimal(static_cast<double>(s.se_lat_s + s.north_s) / 3600) + " " +
           decimal(-static_cast<double>(s.se_lng_s + s.west_s) / 3600);
}

// The run of median time, with the highest peak of memory of them all.
timing median(std::vector<timing> runs) {
    // Needs at least one run, which main() ensures by refusing a count below 1.
    long peak = 0;
    for (const timing& t : runs) peak = std::max(peak, t.peak_kb);
    std::sort(runs.begin(), runs.end(),
              [](const timing& a, const timing& b) { return a.seconds < b.seconds; });
    // With three runs this is the second fastest; with an even count it is the slower of the
    // middle two, since one real run is picked and nothing is averaged.
    timing m = runs[runs.size() / 2];
    m.peak_kb = peak;
    return m;
}

bool installed(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// Describes one row of the table and the command behind it. A null `compared_with` marks a
// reference program, which gets no ratio and no verdict.
struct measure {
    const char* label;
    std::vector<std::string> argv;
    std::string input;
    // Ours: the measure it is compared with (by label), the least ratio of
    // rows per second to it and the most memory it may take.
    const char* compared_with = nullptr;
    double least_ratio = 0;
    // Zero sets no limit on memory.
    double most_mb = 0;
    // Printed as it stands, not built from the two limits, so it has to be changed along with
    // them.
    const char* aim = "";
};

// Points into main()'s list of measures, which must not grow once results exist, or the pointers
// would dangle.
struct result {
    const measure* m;
    timing t;
};

// Finds a measure by the text of its label. A null label, or one that was not run, gives 0, which
// print_table() takes as no reference.
double rate_of(const std::vector<result>& results, long rows, const char* label) {
    for (const result& r : results)
        if (label && std::string(r.m->label) == label)
            return static_cast<double>(rows) / r.t.seconds;
    return 0;
}

void print_table(const std::vector<result>& results, long rows) {
    std::printf("\n| %-44s | %10s | %7s | %10s | %-28s | %-6s |\n", "batch", "rows/s", "peak MB",
                "ratio", "aim", "");
    std::printf(
        "|----------------------------------------------|------------|---------|"
        "------------|------------------------------|--------|\n");
    for (const result& r : results) {
        double rate = static_cast<double>(rows) / r.t.seconds;
        double mb = static_cast<double>(r.t.peak_kb) / 1024;
        const bool ours = r.m->compared_with != nullptr;
        const double reference_rate = rate_of(results, rows, r.m->compared_with);
        char ratio[16] = "-";
        if (ours && reference_rate > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", rate / reference_rate);
        const char* verdict = "";
        // Speed and memory must both hold. At 3,000,000 rows a second against 1,000,000 the ratio
        // is 3.00 and meets a least ratio of 3, while memory has to stay strictly below its limit.
        // With no reference rate, memory alone decides.
        if (ours)
            verdict = (reference_rate <= 0 || rate >= r.m->least_ratio * reference_rate) &&
                              (r.m->most_mb <= 0 || mb < r.m->most_mb)
                          ? "met"
                          : "MISSED";
        std::printf("| %-44s | %10.0f | %7.2f | %10s | %-28s | %-6s |\n", r.m->label, rate, mb,
                    ratio, r.m->aim, verdict);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: batch_bench QUADFIX [ROWS [RUNS]]\n");
        return 2;
    }
    const std::string quadfix = argv[1];
    const long rows = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000000;
    const int repeats = argc > 3 ? static_cast<int>(std::strtol(argv[3], nullptr, 10)) : 3;
    // Text that is not a number is read as 0 and is refused here too.
    if (rows <= 0 || repeats <= 0) fail("ROWS and RUNS must be positive numbers");
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char dir_template[] = "/tmp/quadfix-batch-XXXXXX";
    if (!mkdtemp(dir_template)) fail("cannot make a working folder");
    const std::string dir = dir_template;

    const std::vector<site> all = sites(rows);
    const std::string plot_in = dir + "/plot.csv", off_in = dir + "/off.csv",
                      find_in = dir + "/find.csv", cs2cs_in = dir + "/cs2cs.txt",
                      cs2cs_datum_in = dir + "/cs2cs_datum.txt", geod_in = dir + "/geod.txt";
    // Every input comes from the same list of sites, so the programs work through the same places
    // in their own formats.
    write_file(plot_in, all, plot_line);
    write_file(off_in, all, plot_off_map_line);
    write_file(find_in, all, find_line);
    write_file(cs2cs_in, all, cs2cs_line);
    write_file(cs2cs_datum_in, all, cs2cs_datum_line);
    write_file(geod_in, all, geodsolve_line);

    // These two labels also serve as keys: the rows of quadfix name them in `compared_with`, and
    // rate_of() looks them up.
    const char* const utm = "cs2cs, geographic to UTM zone 14";
    const char* const nad27_to_nad83 = "cs2cs EPSG:4267 EPSG:4269, the same sites";
    const char* const plain_aim = "ratio >= 3 to cs2cs, < 3 MB";
    std::vector<measure> measures = {
        {"quadfix plot, every row on the map", {quadfix, "plot"}, plot_in, utm, 3, 3, plain_aim},
        {"quadfix plot, every row off the map", {quadfix, "plot"}, off_in, utm, 3, 3, plain_aim},
        {"quadfix find", {quadfix, "find"}, find_in, utm, 3, 3, plain_aim},
        {"quadfix plot, NAD 83 sites on NAD 27 maps",
         {quadfix, "plot", "--map-datum", "NAD27", "--datum", "NAD83"},
         plot_in,
         nad27_to_nad83,
         1,
         0,
         "ratio >= 1 to cs2cs NAD27 to 83"},
    };
    const std::string cs2cs = "/usr/bin/cs2cs", geodsolve = "/usr/bin/GeodSolve";
    // Without cs2cs both of its measures are left out, and the rows compared with them show "-"
    // for the ratio.
    if (installed(cs2cs)) {
        measures.push_back({utm,
                            {cs2cs, "+proj=longlat", "+datum=WGS84", "+to", "+proj=utm", "+zone=14",
                             "+datum=WGS84"},
                            cs2cs_in});
        measures.push_back({nad27_to_nad83, {cs2cs, "EPSG:4267", "EPSG:4269"}, cs2cs_datum_in});
    }
    if (installed(geodsolve))
        measures.push_back({"GeodSolve -i, corner to site", {geodsolve, "-i"}, geod_in});

    // The runs of every program take turns, so that a busy moment of the
    // machine slows them alike; each figure is the median of its runs.
    std::vector<std::vector<timing>> runs(measures.size());
    for (int r = 0; r < repeats; ++r)
        for (size_t i = 0; i < measures.size(); ++i) {
            timing t = run(measures[i].argv, measures[i].input);
            if (t.status == 127) fail("cannot run " + measures[i].argv[0]);
            runs[i].push_back(t);
        }
    std::vector<result> results;
    // The addresses are taken only now, after the last push_back, which could have moved the
    // measures.
    for (size_t i = 0; i < measures.size(); ++i) results.push_back({&measures[i], median(runs[i])});
    std::printf("\n%ld rows of each, the median of %d runs", rows, repeats);
    if (!installed(cs2cs) || !installed(geodsolve))
        std::printf(
            " (cs2cs from proj-bin, GeodSolve from geographiclib-tools: not all installed)");
    std::printf(":\n");
    print_table(results, rows);
    // The files go first, because rmdir removes only an empty folder.
    for (const std::string& path : {plot_in, off_in, find_in, cs2cs_in, cs2cs_datum_in, geod_in})
        std::remove(path.c_str());
    rmdir(dir.c_str());
    return 0;
}
