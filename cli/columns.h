// Where a command's values are found in the rows of a CSV file: in its first
// fields, in the command's order, or in the columns a header row names, in
// any order; every other column but the command's own is passed through.
#pragma once

#include <string>
#include <vector>

#include "cli/commands.h"

namespace cli {

// An angle split into columns: degrees, minutes, seconds, direction.
constexpr int angle_parts = 4;

// The column of one value, or the columns of its split angle; -1 for none.
struct value_columns {
    int whole = -1;
    int parts[angle_parts] = {-1, -1, -1, -1};
};

struct column_map {
    int field_count = 0;
    bool named = false;  // by a header; else the first fields, in order
    int width = 0;       // the header's, or the first row's, number of columns; 0 unknown
    value_columns values[max_fields];
    // Columns named as the command's own, its results or "error", are not
    // passed through: the command writes them afresh. A filled error column
    // is a row failed before, which stays failed with its reason.
    std::vector<int> own_columns;
    int error_column = -1;
};

// The command's values in the first fields of each row, in its order.
column_map fields_in_order(const command_spec& c);

struct header_reading {
    column_map map;
    std::string error;  // why the header does not give every value, or empty
};

// The columns a header names for each of the command's values, by name in
// any letter case: the field's own (se_lat, lng, over, ...), its aliases
// (latitude, longitude, lon), or a split angle's (lat_deg, lat_min,
// lat_sec, lat_dir; lon_deg, ...; se_ before each for the corner).
// Columns named as any of the command's results, shown or not, or "error"
// are its own: a figure left from an earlier run never stands beside fresh ones.
header_reading read_header(const command_spec& c, const std::vector<std::string>& names);

// True when no field reads as a value: the row is a header, if it is first.
bool reads_as_header(const std::vector<std::string>& fields);

// Puts the row's values into `values`, in the command's order, its strings
// reused; a split angle is joined as DEG°MIN'SEC"DIR. Returns why the row
// cannot give them (a column past its end, more fields than the header has),
// or "". Without a header a short row gives the values it has.
std::string site_values(const command_spec& c, const column_map& m,
                        const std::vector<std::string>& row, std::vector<std::string>& values);

// Without a header, the first row sets how many columns every row has, so
// that the results stand in one column all the way down.
void take_width(column_map& m, const std::vector<std::string>& first_row);

// How many of the row's fields come before the results: as many as the
// header or the first row has, at least the command's fields, the
// command's own columns among them left out when written.
int fields_written(const column_map& m, const std::vector<std::string>& row);

// True when field `i` of a row is one of the command's own columns.
bool is_own_column(const column_map& m, int i);

// Why the row failed before, from its error column, or "".
std::string carried_error(const column_map& m, const std::vector<std::string>& row);

// The names of a header for rows that came without one: the command's fields
// in its order, then column_3, column_4, ... as far as the first row reaches.
std::vector<std::string> generated_header(const command_spec& c, const column_map& m);

}  // namespace cli
