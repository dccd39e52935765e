// Where a command's values are found in the rows of a CSV file: in its first
// fields, in the command's order, or in the columns a header row names, in
// any order; every other column is passed through.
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

// How many of the row's fields are written back ahead of the results: as
// many as the header or the first row has, at least the command's fields.
int fields_written(const column_map& m, const std::vector<std::string>& row);

}  // namespace cli
