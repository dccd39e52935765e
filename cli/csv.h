// CSV rows (RFC 4180): fields split by commas, a field in double quotes may
// hold commas, blanks, line breaks and doubled quotes.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

struct csv_row {
    std::vector<std::string> fields;
    bool blank = false;  // an empty line
    std::string error;   // why the row is malformed, or empty
};

// Reads the next row, ended by LF or CR LF; false at the end of the input.
bool read_csv_row(std::istream& in, csv_row& row);

// Writes the fields as one row ended by LF, quoting those that need it.
void write_csv_row(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace cli
