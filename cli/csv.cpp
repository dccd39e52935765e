#include "cli/csv.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace cli {
namespace {

constexpr int end_of_input = std::char_traits<char>::eof();

// The delimiters a file may have, in the order a tie is broken.
constexpr char delimiters[] = {',', ';', '\t', '|'};
constexpr int delimiter_count = static_cast<int>(std::size(delimiters));

constexpr char byte_order_mark[] = "\xEF\xBB\xBF";
constexpr std::size_t byte_order_mark_size = sizeof byte_order_mark - 1;

// The field after the `count` filled so far, emptied, its string reused.
std::string& next_field(csv_row& row, std::size_t& count) {
    if (count == row.fields.size()) row.fields.emplace_back();
    std::string& field = row.fields[count++];
    field.clear();
    return field;
}

// The rest of a quoted field, after its opening quote; false when the
// input ends before the closing quote.
bool read_quoted(csv_source& in, std::string& field) {
    for (int c = in.get(); c != end_of_input; c = in.get()) {
        if (c != '"') {
            field += static_cast<char>(c);
        } else if (in.peek() == '"') {
            field += static_cast<char>(in.get());
        } else {
            return true;
        }
    }
    return false;
}

// True at a row's end: LF, CR LF, or a CR that ends the input.
bool at_row_end(csv_source& in, int c) {
    if (c == '\n' || c == end_of_input) return true;
    if (c != '\r') return false;
    int next = in.peek();
    if (next == '\n') in.get();
    return next == '\n' || next == end_of_input;
}

void set_error(csv_row& row, std::string why) {
    if (row.error.empty()) row.error = std::move(why);
}

int delimiter_index(int c) {
    for (int i = 0; i < delimiter_count; ++i)
        if (c == delimiters[i]) return i;
    return -1;
}

// Takes a byte-order mark at the start of `in`; bytes that begin one but are
// not one are kept in `raw`.
bool take_byte_order_mark(std::streambuf& in, std::string& raw) {
    for (std::size_t i = 0; i < byte_order_mark_size; ++i) {
        if (in.sgetc() != static_cast<unsigned char>(byte_order_mark[i])) return false;
        raw += static_cast<char>(in.sbumpc());
    }
    raw.clear();
    return true;
}

// Copies one row's text as it stands, its line end included, onto `raw`,
// counting each delimiter outside quotes; a quote opens a quoted field at a
// row's start or after any of the delimiters. False when the row is blank.
bool scan_row(std::streambuf& in, std::string& raw, int counts[]) {
    const std::size_t start = raw.size();
    bool quoted = false;
    bool field_start = raw.empty() || raw.back() == '\n';
    for (int c = in.sbumpc(); c != end_of_input; c = in.sbumpc()) {
        raw += static_cast<char>(c);
        if (quoted) {
            if (c == '"' && in.sgetc() == '"')
                raw += static_cast<char>(in.sbumpc());
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '\n') break;
        int d = delimiter_index(c);
        if (d >= 0) ++counts[d];
        quoted = c == '"' && field_start;
        field_start = d >= 0;
    }
    std::string_view text(raw.data() + start, raw.size() - start);
    return !(text.empty() || text == "\n" || text == "\r\n" || text == "\r");
}

char most_frequent(const int counts[]) {
    int best = 0;
    for (int i = 1; i < delimiter_count; ++i)
        if (counts[i] > counts[best]) best = i;
    return delimiters[best];
}

// The get area of any stream buffer, read and moved on in place: the
// buffer's own protected members, reached through a class derived from it.
struct get_area : std::streambuf {
    static const char* next(std::streambuf& b) { return (b.*&get_area::gptr)(); }
    static const char* end(std::streambuf& b) { return (b.*&get_area::egptr)(); }
    static void skip(std::streambuf& b, int n) { (b.*&get_area::gbump)(n); }
};

bool is_plain(char c, char delimiter) {
    return c != delimiter && c != '"' && c != '\n' && c != '\r';
}

}  // namespace

bool csv_source::take_plain(std::string& field, char delimiter) {
    const char* begin = get_area::next(*now);
    const char* end = get_area::end(*now);
    const char* p = begin;
    while (p != end && is_plain(*p, delimiter)) ++p;
    if (p == begin) return false;
    field.append(begin, static_cast<std::size_t>(p - begin));
    // A get area is one buffer, whose length an int holds.
    get_area::skip(*now, static_cast<int>(p - begin));
    return true;
}

int csv_source::next(bool take) {
    if (then) now = std::exchange(then, nullptr);
    int c = take ? now->sbumpc() : now->sgetc();
    ended = c == end_of_input;
    return c;
}

bool read_csv_row(csv_source& in, char delimiter, csv_row& row) {
    row.blank = false;
    row.error.clear();
    if (in.peek() == end_of_input) {
        row.fields.clear();
        return false;
    }
    std::size_t count = 0;
    std::string* field = &next_field(row, count);
    bool field_start = true, after_quote = false;
    for (;;) {
        // Ordinary characters go over in one run, then each other one in turn.
        if (!after_quote && in.take_plain(*field, delimiter)) field_start = false;
        int c = in.get();
        if (at_row_end(in, c)) break;
        if (c == delimiter) {
            field = &next_field(row, count);
            field_start = true;
            after_quote = false;
            continue;
        }
        // Text after a closing quote is kept, the quote with it.
        if (after_quote) {
            set_error(row, "text after the closing quote of field " + std::to_string(count));
            *field += '"';
            after_quote = false;
        }
        if (c == '"' && field_start) {
            after_quote = read_quoted(in, *field);
            if (!after_quote) set_error(row, "a quoted field is not closed");
        } else {
            *field += static_cast<char>(c);
        }
        field_start = false;
    }
    row.fields.resize(count);
    row.blank = count == 1 && row.fields[0].empty() && row.error.empty();
    return true;
}

bool read_csv_row(std::istream& in, csv_row& row, char delimiter) {
    csv_source source{in.rdbuf()};
    return read_csv_row(source, delimiter, row);
}

csv_reader::csv_reader(std::istream& in, char delimiter) : source_{&first_rows_, in.rdbuf()} {
    std::streambuf& buffer = *in.rdbuf();
    std::string raw;
    byte_order_mark_ = take_byte_order_mark(buffer, raw);
    int counts[delimiter_count] = {};
    for (bool blank = true; blank && buffer.sgetc() != end_of_input;) {
        std::fill(std::begin(counts), std::end(counts), 0);
        blank = !scan_row(buffer, raw, counts);
    }
    delimiter_ = delimiter ? delimiter : most_frequent(counts);
    first_rows_.str(std::move(raw));
}

csv_writer::csv_writer(std::ostream& out, char delimiter) : out_(out), delimiter_(delimiter) {
    for (char c : {delimiter, '"', '\r', '\n'}) needs_quotes_[static_cast<unsigned char>(c)] = true;
}

void csv_writer::start_with_byte_order_mark() { line_.insert(0, byte_order_mark); }

void csv_writer::add(std::string_view field) {
    if (row_started_) line_ += delimiter_;
    row_started_ = true;
    auto quoted = [this](char c) { return needs_quotes_[static_cast<unsigned char>(c)]; };
    if (std::none_of(field.begin(), field.end(), quoted)) {
        line_.append(field.data(), field.size());
        return;
    }
    line_ += '"';
    for (char c : field) {
        if (c == '"') line_ += '"';
        line_ += c;
    }
    line_ += '"';
}

bool csv_writer::end_row() {
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
    row_started_ = false;
    return !out_.fail();
}

void write_csv_row(std::ostream& out, const std::vector<std::string>& fields, char delimiter) {
    csv_writer writer(out, delimiter);
    for (const std::string& f : fields) writer.add(f);
    writer.end_row();
}

}  // namespace cli
