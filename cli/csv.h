// CSV rows (RFC 4180): fields split by a delimiter (a comma, or as the file
// has it a semicolon, tab or bar); a field in double quotes may hold the
// delimiter, blanks, line breaks and doubled quotes.
#pragma once

#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct csv_row {
    std::vector<std::string> fields;
    bool blank = false;  // an empty line
    std::string error;   // why the row is malformed, or empty
};

// The characters read one at a time from a stream's buffer, and once that
// ends, from the next one's, if any.
struct csv_source {
    std::streambuf* now;
    std::streambuf* then = nullptr;
    bool ended = false;  // both have come to their end

    int get() {
        int c = now->sbumpc();
        return c == std::char_traits<char>::eof() ? next(true) : c;
    }
    int peek() {
        int c = now->sgetc();
        return c == std::char_traits<char>::eof() ? next(false) : c;
    }
    // Takes the characters up to the next delimiter, quote, CR or LF that are
    // already in `now`'s buffer onto `field`, at once; false when it took none.
    bool take_plain(std::string& field, char delimiter);

private:
    // At the end of `now`: the next character of `then`, taken or not, or
    // the end of the input.
    int next(bool take);
};

// Reads the next row from `in`, ended by LF, CR LF, or CR at the end of the
// input, into `row`, whose strings are reused; false at the end of the input.
bool read_csv_row(csv_source& in, char delimiter, csv_row& row);
bool read_csv_row(std::istream& in, csv_row& row, char delimiter = ',');

// The rows of a file: it reads ahead to the first row that is not blank, to
// skip a UTF-8 byte-order mark before it and to take its delimiter: the most
// frequent of , ; tab | outside quotes, the first of them in that order on
// a tie, a comma when there is none.
class csv_reader {
public:
    // `delimiter`: the one to use, or 0 for the first row's.
    csv_reader(std::istream& in, char delimiter);
    bool read(csv_row& row) { return read_csv_row(source_, delimiter_, row); }
    char delimiter() const { return delimiter_; }
    bool had_byte_order_mark() const { return byte_order_mark_; }
    // The input has been read to its end, or a read from it failed.
    bool ended() const { return source_.ended; }

private:
    std::stringbuf first_rows_;
    csv_source source_;
    char delimiter_ = ',';
    bool byte_order_mark_ = false;
};

// Writes rows a field at a time, each row in one write, quoting a field that
// holds the delimiter, a quote, CR or LF.
class csv_writer {
public:
    csv_writer(std::ostream& out, char delimiter);
    // The next row written starts with a UTF-8 byte-order mark.
    void start_with_byte_order_mark();
    void add(std::string_view field);
    // Writes the row ended by LF; false when the write failed.
    bool end_row();

private:
    std::ostream& out_;
    char delimiter_;
    bool needs_quotes_[256] = {};  // by the byte: the delimiter, '"', CR, LF
    std::string line_;
    bool row_started_ = false;
};

// Writes the fields as one row ended by LF.
void write_csv_row(std::ostream& out, const std::vector<std::string>& fields, char delimiter = ',');

}  // namespace cli
