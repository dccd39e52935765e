/*
 * Turns the arguments after a command's name into an invocation: site options, a delimiter, plain
 * values and at most one error. A table ties each option to the commands that take it and to a
 * setter, which stores the value or returns the message that refuses it. The parsing loop hands
 * each option to that table and stops at the first message. Checks that span several options wait
 * until the loop ends, so options may come in any order, and one given twice keeps its last value.
 */
#include "cli/arguments.h"

#include <cctype>
#include <cstring>

#include "cli/plain_number.h"
#include "cli/quoted.h"
#include "cli/values.h"

namespace cli {
namespace {

// A lone "-" is too short to be an option and "-.5" has no letter after the sign, so both are
// values. The cast is needed because isalpha is undefined for a negative char.
bool is_option(const std::string& a) {
    return a.size() >= 2 && a[0] == '-' &&
           (a[1] == '-' || std::isalpha(static_cast<unsigned char>(a[1])));
}

// Each sets what it names, or says why it cannot.
std::string set_map(invocation& inv, const std::string& typed) {
    // A map number of zero stands for text that could not be read.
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
    // Exactly one character is accepted, so "", "02" and "+2" are refused. The 4 in the message is
    // written by hand and has to follow max_precision.
    if (typed.size() != 1 || typed[0] < '0' || typed[0] > '0' + max_precision)
        return "--precision " + quoted(typed) + " is not a number of decimals (0 to 4)";
    inv.site.precision = typed[0] - '0';
    return "";
}
std::string set_uncertainty(invocation& inv, const std::string&) {
    inv.site.uncertainty = true;
    return "";
}
// A reading to a centimetre or more is no ruler's; --ruler asks for the
// uncertainty it goes into.
constexpr double max_ruler_mm = 10;
std::string set_ruler(invocation& inv, const std::string& typed) {
    double mm;
    // mm has no value until the read succeeds, so the read must be tested first. Negating the
    // range test also turns away a NaN, which fails both comparisons.
    if (!read_plain_number(typed, mm) || !(mm >= 0 && mm <= max_ruler_mm))
        return "--ruler " + quoted(typed) + " is not a reading in millimetres (0 to 10)";
    inv.site.ruler_mm = mm;
    inv.site.uncertainty = true;
    return "";
}
// A datum option's value into `d`, or why it names none.
std::string set_datum(const char* option, const std::string& typed, datum& d, bool& given) {
    // The flag lets missing_option tell a datum that was typed from a default.
    given = datum_named(typed, d);
    return given ? ""
                 : std::string(option) + " " + quoted(typed) +
                       " is not a datum (NAD27, NAD83 or WGS84)";
}
std::string set_map_datum(invocation& inv, const std::string& typed) {
    return set_datum("--map-datum", typed, inv.site.map_datum, inv.site.map_datum_given);
}
std::string set_point_datum(invocation& inv, const std::string& typed) {
    return set_datum("--datum", typed, inv.site.point_datum, inv.site.point_datum_given);
}
std::string set_from(invocation& inv, const std::string& typed) {
    return set_datum("--from", typed, inv.site.from, inv.site.from_given);
}
std::string set_to(invocation& inv, const std::string& typed) {
    return set_datum("--to", typed, inv.site.to, inv.site.to_given);
}
std::string set_delimiter(invocation& inv, const std::string& typed) {
    const std::string names[] = {",", ";", "\t", "|", "tab"};
    for (const std::string& n : names)
        if (typed == n) {
            // The word "tab" needs its own case, since its first character would give 't'.
            inv.delimiter = n == "tab" ? '\t' : n[0];
            return "";
        }
    return "--delimiter " + quoted(typed) + " is not a delimiter (, ; | or tab)";
}

struct option_entry {
    const char* name;
    const char* value_name;  // what its value is, or null for a flag
    const char* commands;    // the commands that take it, each followed by a blank
    std::string (*set)(invocation&, const std::string&);
};

constexpr char a_datum[] = "a datum (NAD27, NAD83 or WGS84)";

// Each command name needs its trailing blank, the last one too, because takes() searches for the
// name with a blank after it.
constexpr option_entry options[] = {
    {"--map", "a map number (1 to 7)", "plot find size corner ", set_map},
    {"--tick", nullptr, "plot find corner ", set_tick},
    {"--signed", nullptr, "plot find size corner datum ", set_signed},
    {"--precision", "a number of decimals (0 to 4)", "plot find size datum ", set_precision},
    {"--decimal", nullptr, "find datum ", set_decimal},
    {"--uncertainty", nullptr, "find ", set_uncertainty},
    {"--ruler", "a reading in millimetres (0 to 10)", "find ", set_ruler},
    {"--map-datum", a_datum, "plot find corner ", set_map_datum},
    {"--datum", a_datum, "plot find corner ", set_point_datum},
    {"--from", a_datum, "datum ", set_from},
    {"--to", a_datum, "datum ", set_to},
    {"--delimiter", "a delimiter (, ; | or tab)", "plot find size corner datum ", set_delimiter},
};

bool takes(const command_spec& c, const option_entry& o) {
    return std::strstr(o.commands, (std::string(c.name) + ' ').c_str()) != nullptr;
}

const option_entry* find_option(const command_spec& c, const std::string& name) {
    // An option that exists but belongs to other commands also ends in null, and so is reported as
    // unknown for this one.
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
    // Without an equals sign, find gives npos and substr keeps the whole argument; "--map=3" gives
    // "--map".
    const option_entry* o = find_option(c, a.substr(0, equals));
    // A flag written with a value, such as "--tick=1", is refused here.
    if (!o || (equals != std::string::npos && !o->value_name))
        return "unknown option " + quoted(a) + " for " + c.name;
    if (!o->value_name) return o->set(inv, "");
    if (equals != std::string::npos) return o->set(inv, a.substr(equals + 1));
    if (i + 1 == args.size()) return std::string(o->name) + " needs " + o->value_name;
    // The next argument is taken even if it looks like an option, so "--ruler -1" reaches the
    // setter and is refused there. Moving the caller's i keeps the value from being read again.
    return o->set(inv, args[++i]);
}

// Why the options given leave one out that they need, or "".
std::string missing_option(const command_spec& c, const site_options& o) {
    if (o.point_datum_given && !o.map_datum_given)
        return "--datum needs --map-datum, the map's datum to convert into";
    if (c.always_converts && !(o.from_given && o.to_given))
        return std::string(c.name) + " needs --from and --to, the datums to convert between";
    return "";
}

}  // namespace

invocation parse_arguments(const command_spec& c, const std::vector<std::string>& args) {
    invocation inv;
    bool options_end = false;
    for (size_t i = 0; i < args.size() && inv.error.empty(); ++i) {
        const std::string& a = args[i];
        // "--" passes is_option, so it is caught before the table lookup; a second "--" is a plain
        // value.
        if (options_end || !is_option(a))
            inv.values.push_back(a);
        else if (a == "--")
            options_end = true;
        else if (a == "--help")
            inv.help = true;
        else
            inv.error = take_option(c, args, i, inv);
    }
    // A request for help is not held up by absent datums, though a bad option still is an error.
    if (inv.error.empty() && !inv.help) inv.error = missing_option(c, inv.site);
    // With no --datum the point is in the map's own datum. This waits for the loop's end because
    // --map-datum may be the last argument.
    if (!inv.site.point_datum_given) inv.site.point_datum = inv.site.map_datum;
    return inv;
}

}  // namespace cli
