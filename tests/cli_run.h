// Running the command line through its own entry point in tests.
#pragma once

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace test {

// `args` after the program's name, on the streams given; the exit status.
inline int run_cli(std::vector<std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err, datum_converter* converter = nullptr) {
    args.insert(args.begin(), "quadfix");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return cli::run_cli(static_cast<int>(args.size()), argv.data(), in, out, err, converter);
}

struct cli_result {
    int status;
    std::string out, err;
};

// `args` with `input` on standard input.
inline cli_result run_cli(const std::vector<std::string>& args, const std::string& input = "",
                          datum_converter* converter = nullptr) {
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = run_cli(args, in, out, err, converter);
    return {status, out.str(), err.str()};
}

}  // namespace test
