#include "cli/cli.h"

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/csv.h"
#include "cli/usage.h"

namespace cli {
namespace {

int usage_error(std::ostream& err, const std::string& why) {
    err << "quadfix: " << why << '\n' << usage_text;
    return refused;
}

int show_help(std::ostream& out) {
    out << usage_text << '\n' << help_text;
    return computed;
}

int run_one(const command_spec& c, const invocation& inv, std::ostream& out, std::ostream& err) {
    outcome o = run_site(c, inv.site, inv.values);
    if (o.status == refused) return usage_error(err, o.error);
    if (o.status != computed) {
        err << "quadfix: " << o.error << '\n';
        return o.status;
    }
    out << o.figures[0] << ' ' << o.figures[1] << '\n';
    return computed;
}

bool is_header(const csv_row& row) {
    for (const std::string& f : row.fields)
        if (is_number(f)) return false;
    return true;
}

// The row's fields, as many as the command takes at least, then the results
// and the error column.
std::vector<std::string> row_with_results(const command_spec& c, const csv_row& row,
                                          const outcome& o) {
    std::vector<std::string> fields = row.fields;
    if (static_cast<int>(fields.size()) < c.field_count) fields.resize(c.field_count);
    for (const std::string& figure : o.figures) fields.push_back(figure);
    fields.push_back(o.error);
    return fields;
}

std::vector<std::string> header_with_names(const command_spec& c, const csv_row& row) {
    outcome names{computed, {c.result_names[0], c.result_names[1]}, "error"};
    return row_with_results(c, row, names);
}

// Each row written back with its results; a failing row gets empty results
// and says why in the error column and on `err`, and the run goes on.
int run_rows(const command_spec& c, const invocation& inv, std::istream& in, std::ostream& out,
             std::ostream& err) {
    int status = computed;
    bool first = true;
    csv_row row;
    for (int number = 1; read_csv_row(in, row); ++number) {
        if (row.blank) {
            out << '\n';
            continue;
        }
        // A malformed first row is no header: it may have swallowed the sites.
        if (first && row.error.empty() && is_header(row)) {
            write_csv_row(out, header_with_names(c, row));
            first = false;
            continue;
        }
        first = false;
        outcome o = row.error.empty() ? run_site(c, inv.site, row.fields)
                                      : outcome{refused, {}, row.error};
        if (o.status != computed) {
            err << "quadfix: row " << number << ": " << o.error << '\n';
            status = not_computed;
        }
        write_csv_row(out, row_with_results(c, row, o));
    }
    return status;
}

int run_command(const command_spec& c, const std::vector<std::string>& args, std::istream& in,
                std::ostream& out, std::ostream& err) {
    invocation inv = parse_arguments(c, args);
    if (!inv.error.empty()) return usage_error(err, inv.error);
    if (inv.help) return show_help(out);
    if (inv.values.empty()) return run_rows(c, inv, in, out, err);
    return run_one(c, inv, out, err);
}

}  // namespace

int run_cli(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    if (argc < 2) return usage_error(err, "no command");
    std::string first = argv[1];
    if (first == "--help" || first == "-h") return show_help(out);
    if (first == "--version") {
        out << "quadfix " << QUADFIX_VERSION << '\n';
        return computed;
    }
    if (!first.empty() && first[0] == '-')
        return usage_error(err, "unknown option '" + first + "'");
    const command_spec* c = find_command(first);
    if (!c) return usage_error(err, "unknown command '" + first + "'");
    return run_command(*c, std::vector<std::string>(argv + 2, argv + argc), in, out, err);
}

}  // namespace cli
