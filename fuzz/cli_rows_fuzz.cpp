// Fuzz target: the command line on arbitrary input. The first byte picks the
// command and its options, the second the delimiter and whether the rest is
// CSV on standard input or one site's values, one a line, as arguments.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz/cli_check.h"

namespace {

const char* const commands[] = {"plot", "find", "size", "corner"};
const char delimiters[] = {',', ';', '\t', '|'};

struct run_result {
    int status;
    std::string out, err;
};

run_result run(std::vector<std::string> args, const std::string& input) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = cli::run_cli(static_cast<int>(args.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

// The last bit adds decimals to plot and size, the uncertainty to find.
std::vector<std::string> options(uint8_t pick, char delimiter) {
    std::string command = commands[pick % 4];
    std::vector<std::string> args = {"quadfix", command, "--map", std::to_string(1 + pick / 4 % 7)};
    if (pick & 0x20 && command != "size") args.push_back("--tick");
    if (pick & 0x40) args.push_back("--signed");
    if (pick & 0x80 && (command == "plot" || command == "size")) args.push_back("--precision=2");
    if (pick & 0x80 && command == "find") args.push_back("--uncertainty");
    args.push_back("--delimiter");
    args.push_back(delimiter == '\t' ? "tab" : std::string(1, delimiter));
    return args;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line) && out.size() < 8) out.push_back(line);
    return out;
}

[[noreturn]] void fault(const std::string& what, const run_result& r) {
    std::fprintf(stderr, "command-line fault: %s\nstatus %d\nout: %s\nerr: %s\n", what.c_str(),
                 r.status, r.out.c_str(), r.err.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const char delimiter = delimiters[data[1] % 4];
    std::vector<std::string> args = options(data[0], delimiter);
    const int result_columns = args[1] == "find" && data[0] & 0x80 ? 3 : 2;
    const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    // With no values after the options the command reads rows after all.
    const std::vector<std::string> values = data[1] & 0x80 ? lines(rest) : std::vector<std::string>{};
    const bool site = !values.empty();
    if (site) {
        args.push_back("--");
        args.insert(args.end(), values.begin(), values.end());
    }
    run_result r = run(args, site ? "" : rest);
    if (r.status < 0 || r.status > 3) fault("an exit status outside 0 to 3", r);
    std::string wrong = fuzz::check_messages(r.err);
    if (wrong.empty())
        wrong = site ? fuzz::check_site(r.out, r.status)
                     : fuzz::check_rows(r.out, delimiter, r.status, result_columns);
    if (!wrong.empty()) fault(wrong, r);
    return 0;
}
