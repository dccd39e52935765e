#include "cli/cli.h"

#include <unistd.h>

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/columns.h"
#include "cli/commands.h"
#include "cli/csv.h"
#include "cli/output.h"
#include "cli/quoted.h"
#include "cli/usage.h"

namespace cli {
namespace {

// One message on `err`, in one write, so that it comes out whole.
void say(std::ostream& err, const std::string& message) { err << "quadfix: " + message + '\n'; }

std::string output_failure(const std::ostream& out) {
    return "standard output: " + failure_reason(out, "write failed");
}

std::string input_failure(const std::istream& in) {
    return "standard input: " + failure_reason(in, "read failed");
}

// The messages of a CSV run, kept and written a few kilobytes at a time, so
// that failing rows cost no write each; every write holds whole messages,
// in order, and what is kept goes out when the run ends.
class message_buffer {
public:
    explicit message_buffer(std::ostream& err) : err_(err) {}
    ~message_buffer() { flush(); }
    message_buffer(const message_buffer&) = delete;
    message_buffer& operator=(const message_buffer&) = delete;

    void say(std::string_view message) {
        kept_ += "quadfix: ";
        end_message(message);
    }
    // "row N: why", put together where it is kept.
    void say_for_row(long long number, std::string_view why) {
        char digits[24];
        auto r = std::to_chars(digits, digits + sizeof digits, number);
        kept_ += "quadfix: row ";
        kept_.append(digits, static_cast<std::size_t>(r.ptr - digits));
        kept_ += ": ";
        end_message(why);
    }
    void flush() {
        if (kept_.empty()) return;
        err_.write(kept_.data(), static_cast<std::streamsize>(kept_.size()));
        err_.flush();
        kept_.clear();
    }

private:
    void end_message(std::string_view text) {
        kept_ += text;
        kept_ += '\n';
        if (kept_.size() >= flush_size) flush();
    }

    static constexpr std::size_t flush_size = 4096;
    std::ostream& err_;
    std::string kept_;
};

int usage_error(std::ostream& err, const std::string& why) {
    say(err, why);
    err << usage_text;
    return refused;
}

int output_failed(const std::ostream& out, std::ostream& err) {
    say(err, output_failure(out));
    return io_failed;
}

int show_help(std::ostream& out) {
    out << usage_text << '\n' << help_text;
    return computed;
}

int run_one(const command_spec& c, const invocation& inv, std::ostream& out, std::ostream& err) {
    outcome o = run_site(c, inv.site, inv.values);
    if (o.status == refused) return usage_error(err, o.error);
    if (o.status != computed) {
        say(err, o.error);
        return o.status;
    }
    const int shown = results_shown(c, inv.site);
    for (int i = 0; i < shown; ++i)
        out << (i ? " " : "") << c.results[i].before << o.figures[i] << c.results[i].after;
    out << '\n';
    return computed;
}

// The row's first `count` fields but the command's own, empty ones past its
// end, then the first `shown` results and the error column.
void add_with_results(csv_writer& w, const std::vector<std::string>& fields, int count,
                      const column_map& m, const outcome& o, int shown) {
    for (int i = 0; i < count; ++i)
        if (!is_own_column(m, i))
            w.add(i < static_cast<int>(fields.size()) ? std::string_view(fields[i]) : "");
    for (int i = 0; i < shown; ++i) w.add(o.figures[i]);
    w.add(o.error);
}

// CSV rows read, computed and written back one at a time. A failing row
// gets empty results and says why in its error column and on `err`, and
// the run goes on; a failed read or write stops it at once.
class csv_run {
public:
    csv_run(const command_spec& c, const invocation& inv, std::istream& in, std::ostream& out,
            std::ostream& err)
        : c_(c),
          site_(inv.site),
          in_(in),
          out_(out),
          messages_(err),
          reader_(in, inv.delimiter),
          writer_(out, reader_.delimiter()),
          map_(fields_in_order(c)),
          shown_(results_shown(c, inv.site)) {
        if (reader_.had_byte_order_mark()) writer_.start_with_byte_order_mark();
    }

    // The run's status; its messages are all out when it returns.
    int run() {
        int status = run_rows();
        messages_.flush();
        return status;
    }

private:
    enum class first_row { site, header, refused };

    int run_rows() {
        // Blank lines ahead of the first row wait for it: a refused header
        // writes nothing.
        long long blanks = 0;
        bool more = next_row();
        for (; more && row_.blank; more = next_row()) ++blanks;
        first_row kind = more ? classify_first_row() : first_row::site;
        if (status_ == io_failed || kind == first_row::refused) return status_;
        if (more && kind == first_row::site && c_.names_its_columns &&
            !write_names(generated_header(c_, map_)))
            return output_failed();
        for (; blanks > 0; --blanks)
            if (!writer_.end_row()) return output_failed();
        if (more && !(kind == first_row::header ? write_names(row_.fields) : write_site()))
            return output_failed();
        while (status_ != io_failed && next_row())
            if (!(row_.blank ? writer_.end_row() : write_site())) return output_failed();
        return status_;
    }

    int output_failed() {
        messages_.say(output_failure(out_));
        return io_failed;
    }

    // The next row; false at the end of the input or after a failed read.
    bool next_row() {
        bool got = reader_.read(row_);
        if (reader_.ended() && read_failed(in_)) {
            messages_.say(input_failure(in_));
            status_ = io_failed;
            return false;
        }
        number_ += got;
        return got;
    }

    // A first row in which no field reads as a value is a header, unless it
    // is malformed: an unclosed quote may have swallowed the sites.
    first_row classify_first_row() {
        if (!row_.error.empty() || !reads_as_header(row_.fields)) {
            take_width(map_, row_.fields);
            return first_row::site;
        }
        header_reading h = read_header(c_, row_.fields);
        if (!h.error.empty()) {
            say_for_row(h.error);
            status_ = refused;
            return first_row::refused;
        }
        map_ = h.map;
        return first_row::header;
    }

    void say_for_row(const std::string& why) { messages_.say_for_row(number_, why); }

    // A header: `names`, then the results' and the error column's.
    bool write_names(const std::vector<std::string>& names) {
        outcome header{computed, {}, "error"};
        for (int i = 0; i < shown_; ++i) header.figures[i] = c_.results[i].column;
        add_with_results(writer_, names, fields_written(map_, names), map_, header, shown_);
        return writer_.end_row();
    }

    // A row of just the command's fields, with no header, holds the values
    // in their order, as site_values would copy them.
    bool fields_are_values() const {
        return !map_.named && static_cast<int>(row_.fields.size()) == c_.field_count;
    }

    outcome compute() {
        if (!row_.error.empty()) return {refused, {}, row_.error};
        if (fields_are_values()) return run_site(c_, site_, row_.fields);
        std::string why = site_values(c_, map_, row_.fields, values_);
        if (!why.empty()) return {refused, {}, why};
        return run_site(c_, site_, values_);
    }

    // A row failed before stays failed with its reason, which the command
    // that failed it has said already. Where no conversion can be made at
    // all, the run stops there, the row unwritten.
    bool write_site() {
        std::string carried = carried_error(map_, row_.fields);
        const bool failed_before = !carried.empty();
        outcome o = failed_before ? outcome{not_computed, {}, std::move(carried)} : compute();
        if (o.status == io_failed) {
            messages_.say(o.error);
            status_ = io_failed;
            return true;
        }
        if (o.status != computed) {
            if (!failed_before) say_for_row(o.error);
            status_ = not_computed;
        }
        add_with_results(writer_, row_.fields, fields_written(map_, row_.fields), map_, o, shown_);
        return writer_.end_row();
    }

    const command_spec& c_;
    const site_options& site_;
    std::istream& in_;
    std::ostream& out_;
    message_buffer messages_;
    csv_reader reader_;
    csv_writer writer_;
    column_map map_;
    csv_row row_;
    std::vector<std::string> values_;
    const int shown_;
    long long number_ = 0;
    int status_ = computed;
};

int run_command(const command_spec& c, const std::vector<std::string>& args, std::istream& in,
                std::ostream& out, std::ostream& err, datum_converter* converter) {
    invocation inv = parse_arguments(c, args);
    if (!inv.error.empty()) return usage_error(err, inv.error);
    if (inv.help) return show_help(out);
    if (c.refusal) {
        std::string why = c.refusal(inv.site);
        if (!why.empty()) {
            say(err, why);
            return refused;
        }
    }
    if (needs_converter(c, inv.site) && !converter) return needs_datum_program;
    inv.site.converter = converter;
    if (inv.values.empty()) return csv_run(c, inv, in, out, err).run();
    return run_one(c, inv, out, err);
}

int run_argument(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err,
                 datum_converter* converter) {
    if (argc < 2) return usage_error(err, "no command");
    std::string first = argv[1];
    if (first == "--help" || first == "-h") return show_help(out);
    if (first == "--version") {
        out << "quadfix " << QUADFIX_VERSION << '\n';
        return computed;
    }
    if (!first.empty() && first[0] == '-')
        return usage_error(err, "unknown option " + quoted(first));
    const command_spec* c = find_command(first);
    if (!c) return usage_error(err, "unknown command " + quoted(first));
    return run_command(*c, std::vector<std::string>(argv + 2, argv + argc), in, out, err,
                       converter);
}

}  // namespace

int run_cli(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err,
            datum_converter* converter) {
    int status = run_argument(argc, argv, in, out, err, converter);
    if (status == needs_datum_program) return status;
    // What is still buffered goes out now: a write that fails here fails the run.
    out.flush();
    if (status != io_failed && !out) return output_failed(out, err);
    return status;
}

int run_cli_on_standard_streams(int argc, char** argv, datum_converter* converter) {
    fd_inbuf input_buffer(STDIN_FILENO);
    fd_outbuf output_buffer(STDOUT_FILENO);
    std::istream input(&input_buffer);
    std::ostream output(&output_buffer);
    return run_cli(argc, argv, input, output, std::cerr, converter);
}

}  // namespace cli
