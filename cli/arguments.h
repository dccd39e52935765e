// The options and values that follow a command's name on the command line.
#pragma once

#include <string>
#include <vector>

#include "cli/commands.h"

namespace cli {

struct invocation {
    site_options site;
    bool help = false;
    char delimiter = 0;  // --delimiter C for CSV rows; 0: the first row's
    std::vector<std::string> values;
    std::string error;  // a usage error, or empty
};

// Reads `args`: the options the command takes (--map N or --map=N, --tick,
// --signed, --precision N, --decimal, --delimiter C, --help) and the values.
// An argument that begins with a minus sign and a letter, or two minus
// signs, is an option, so that -34.5 is a value; after "--" every argument
// is a value.
invocation parse_arguments(const command_spec& c, const std::vector<std::string>& args);

}  // namespace cli
