#include "cli/arguments.h"

#include <cctype>

#include "cli/quoted.h"
#include "cli/values.h"

namespace cli {
namespace {

bool is_option(const std::string& a) {
    return a.size() >= 2 && a[0] == '-' &&
           (a[1] == '-' || std::isalpha(static_cast<unsigned char>(a[1])));
}

// Each sets what it names, or says why it cannot.
std::string set_map(invocation& inv, const std::string& typed) {
    inv.site.map_no = read_map_number(typed);
    return inv.site.map_no ? "" : "--map " + quoted(typed) + " is not a map number (1 to 7)";
}
std::string set_tick(invocation& inv, const std::string&) {
    inv.site.corner_kind = nearst_tick;
    return "";
}
std::string set_signed(invocation& inv, const std::string&) {
    inv.site.signed_values = true;
    return "";
}
std::string set_decimal(invocation& inv, const std::string&) {
    inv.site.decimal = true;
    return "";
}
std::string set_precision(invocation& inv, const std::string& typed) {
    if (typed.size() != 1 || typed[0] < '0' || typed[0] > '0' + max_precision)
        return "--precision " + quoted(typed) + " is not a number of decimals (0 to 4)";
    inv.site.precision = typed[0] - '0';
    return "";
}
std::string set_delimiter(invocation& inv, const std::string& typed) {
    const std::string names[] = {",", ";", "\t", "|", "tab"};
    for (const std::string& n : names)
        if (typed == n) {
            inv.delimiter = n == "tab" ? '\t' : n[0];
            return "";
        }
    return "--delimiter " + quoted(typed) + " is not a delimiter (, ; | or tab)";
}

// Which commands take an option: any, or only those whose spec says so.
enum class taken_by { all, tick_commands, find };

struct option_entry {
    const char* name;
    const char* value_name;  // what its value is, or null for a flag
    taken_by commands;
    std::string (*set)(invocation&, const std::string&);
};

constexpr option_entry options[] = {
    {"--map", "a map number (1 to 7)", taken_by::all, set_map},
    {"--tick", nullptr, taken_by::tick_commands, set_tick},
    {"--signed", nullptr, taken_by::all, set_signed},
    {"--precision", "a number of decimals (0 to 4)", taken_by::all, set_precision},
    {"--decimal", nullptr, taken_by::find, set_decimal},
    {"--delimiter", "a delimiter (, ; | or tab)", taken_by::all, set_delimiter},
};

bool takes(const command_spec& c, const option_entry& o) {
    switch (o.commands) {
        case taken_by::tick_commands: return c.takes_tick;
        case taken_by::find: return std::string(c.name) == "find";
        default: return true;
    }
}

const option_entry* find_option(const command_spec& c, const std::string& name) {
    for (const option_entry& o : options)
        if (name == o.name && takes(c, o)) return &o;
    return nullptr;
}

// The option at args[i], with its value from "--name=value" or from the
// next argument; i moves past what it used.
std::string take_option(const command_spec& c, const std::vector<std::string>& args, size_t& i,
                        invocation& inv) {
    const std::string& a = args[i];
    size_t equals = a.find('=');
    const option_entry* o = find_option(c, a.substr(0, equals));
    if (!o || (equals != std::string::npos && !o->value_name))
        return "unknown option " + quoted(a) + " for " + c.name;
    if (!o->value_name) return o->set(inv, "");
    if (equals != std::string::npos) return o->set(inv, a.substr(equals + 1));
    if (i + 1 == args.size()) return std::string(o->name) + " needs " + o->value_name;
    return o->set(inv, args[++i]);
}

}  // namespace

invocation parse_arguments(const command_spec& c, const std::vector<std::string>& args) {
    invocation inv;
    bool options_end = false;
    for (size_t i = 0; i < args.size() && inv.error.empty(); ++i) {
        const std::string& a = args[i];
        if (options_end || !is_option(a))
            inv.values.push_back(a);
        else if (a == "--")
            options_end = true;
        else if (a == "--help")
            inv.help = true;
        else
            inv.error = take_option(c, args, i, inv);
    }
    return inv;
}

}  // namespace cli
