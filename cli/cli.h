// The command-line front end: PLOT, FIND and map size for one site given as
// arguments, or for CSV rows of sites on standard input, with no terminal.
#pragma once

#include <istream>
#include <ostream>

#include "core/datum.h"

namespace cli {

// What run_cli returns, having read and written nothing, when the command
// converts between datums and it was given no converter: the program that
// holds one is to run the same arguments.
constexpr int needs_datum_program = -1;

// Runs `argv[1]` on: --help, --version, or a command with its options and
// values. Figures go to `out`, messages to `err`; `out` is flushed before
// the return. Returns the exit status: 0 every figure computed, 1 a site had
// none or a CSV row failed, 2 a usage error or a refused header, 3 a read of
// `in` or a write to `out` failed, which stops the run.
int run_cli(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err,
            datum_converter* converter = nullptr);

// The same on the standard input, output and error descriptors, unbuffered
// by the C library and with their failures kept.
int run_cli_on_standard_streams(int argc, char** argv, datum_converter* converter);

}  // namespace cli
