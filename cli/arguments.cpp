#include "cli/arguments.h"

#include <cctype>

#include "cli/values.h"

namespace cli {
namespace {

const std::string map_option = "--map";

bool is_option(const std::string& a) {
    return a.size() >= 2 && a[0] == '-' &&
           (a[1] == '-' || std::isalpha(static_cast<unsigned char>(a[1])));
}

void set_map(invocation& inv, const std::string& typed) {
    inv.map_no = read_map_number(typed);
    if (inv.map_no == 0) inv.error = "--map '" + typed + "' is not a map number (1 to 7)";
}

}  // namespace

invocation parse_arguments(const command_spec& c, const std::vector<std::string>& args) {
    invocation inv;
    bool options = true;
    for (size_t i = 0; i < args.size() && inv.error.empty(); ++i) {
        const std::string& a = args[i];
        if (!options || !is_option(a)) {
            inv.values.push_back(a);
        } else if (a == "--") {
            options = false;
        } else if (a == "--help") {
            inv.help = true;
        } else if (a == "--tick" && c.takes_tick) {
            inv.corner_kind = nearst_tick;
        } else if (a == map_option) {
            if (i + 1 == args.size())
                inv.error = "--map needs a map number (1 to 7)";
            else
                set_map(inv, args[++i]);
        } else if (a.compare(0, map_option.size() + 1, map_option + "=") == 0) {
            set_map(inv, a.substr(map_option.size() + 1));
        } else {
            inv.error = "unknown option '" + a + "' for " + c.name;
        }
    }
    return inv;
}

}  // namespace cli
