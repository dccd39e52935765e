#include "cli/csv.h"

namespace cli {
namespace {

constexpr int end_of_input = std::char_traits<char>::eof();

// True at the end of a row, the CR of a CR LF taken too.
bool at_row_end(std::istream& in, int c) {
    if (c == '\n' || c == end_of_input) return true;
    if (c == '\r' && in.peek() == '\n') {
        in.get();
        return true;
    }
    return false;
}

// The rest of a quoted field, after its opening quote; false when the
// input ends before the closing quote.
bool read_quoted(std::istream& in, std::string& field) {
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

bool needs_quotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

}  // namespace

bool read_csv_row(std::istream& in, csv_row& row) {
    row = csv_row{};
    if (in.peek() == end_of_input) return false;
    std::string field;
    for (int c = in.get();; c = in.get()) {
        if (at_row_end(in, c)) break;
        if (c == ',') {
            row.fields.push_back(field);
            field.clear();
        } else if (c == '"' && field.empty()) {
            if (!read_quoted(in, field)) row.error = "a quoted field is not closed";
        } else {
            field += static_cast<char>(c);
        }
    }
    row.fields.push_back(field);
    row.blank = row.fields.size() == 1 && row.fields[0].empty();
    return true;
}

void write_csv_row(std::ostream& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out << ',';
        if (!needs_quotes(fields[i])) {
            out << fields[i];
            continue;
        }
        out << '"';
        for (char c : fields[i]) {
            if (c == '"') out << '"';
            out << c;
        }
        out << '"';
    }
    out << '\n';
}

}  // namespace cli
