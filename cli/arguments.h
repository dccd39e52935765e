// The options and values that follow a command's name on the command line.
#pragma once

#include <string>
#include <vector>

#include "cli/commands.h"
#include "geometry/map_params.h"

namespace cli {

struct invocation {
    int map_no = 1;
    int corner_kind = map;
    bool help = false;
    std::vector<std::string> values;
    std::string error;  // a usage error, or empty
};

// Reads `args`: --map N (or --map=N), --tick where the command takes it,
// --help, and the values. An argument that begins with a minus sign and a
// letter, or two minus signs, is an option, so that -34.5 is a value; after
// "--" every argument is a value.
invocation parse_arguments(const command_spec& c, const std::vector<std::string>& args);

}  // namespace cli
