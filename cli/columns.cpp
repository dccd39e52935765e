/*
 * Builds a column_map from a header row, or from the command's field order when there is none, and
 * uses it to take one site's values out of each row. read_header compares normalised names and
 * fills each field's slots through map_field; fields_in_order leaves the width at 0 until
 * take_width sets it from the first row. site_values, fields_written and the other row functions
 * then only read the map. Column indexes count from 0 with -1 for none, while messages and
 * generated names count from 1. Failures are returned as text, and empty text means success.
 */
#include "cli/columns.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "cli/quoted.h"
#include "cli/values.h"

namespace cli {
namespace {

// The other names a field's column may have, and the prefix of the columns
// of its angle split into parts.
struct field_names {
    const char* field;  // the field's own name, lower-cased
    // Unused places are null, and the loops over aliases skip them.
    const char* aliases[2];
    // A part's name is appended to it, so "se_lat_" and "deg" make "se_lat_deg"; null for a value
    // that is never split.
    const char* split;
};

// Names here must be lower case, because header names are lower-cased before they are compared.
constexpr field_names named_fields[] = {
    {"se_lat", {"se_latitude", nullptr}, "se_lat_"},
    {"se_lng", {"se_longitude", "se_lon"}, "se_lon_"},
    {"lat", {"latitude", nullptr}, "lat_"},
    {"lng", {"longitude", "lon"}, "lon_"},
    // What plot writes, so that find reads plot's output back.
    {"over", {"over_cm", nullptr}, nullptr},
    {"up", {"up_cm", nullptr}, nullptr},
};

// The parts of a split angle, and the mark written after each when joined.
constexpr const char* part_names[angle_parts] = {"deg", "min", "sec", "dir"};
// Indexed together with part_names; the direction comes last and takes no mark.
constexpr const char* part_marks[angle_parts] = {"\u00B0", "'", "\"", ""};

std::string lower_case(std::string_view s) {
    std::string text(s);
    // std::tolower is undefined for a negative char other than EOF, which a UTF-8 byte can be,
    // hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A header's column name as it is compared: lower-cased, without the blanks
// around it.
std::string column_name(const std::string& typed) {
    std::size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    std::size_t last = typed.find_last_not_of(" \t");
    return lower_case(std::string_view(typed).substr(first, last - first + 1));
}

// Points into the static table, so the result stays valid; null means the field answers to its own
// name alone.
const field_names* names_of(const std::string& field) {
    for (const field_names& n : named_fields)
        if (field == n.field) return &n;
    return nullptr;
}

bool names_whole(const std::string& field, const field_names* n, const std::string& column) {
    if (column == field) return true;
    if (!n) return false;
    for (const char* alias : n->aliases)
        if (alias && column == alias) return true;
    return false;
}

// Which part of the field's split angle the column holds, or -1.
int part_named(const field_names* n, const std::string& column) {
    if (!n || !n->split) return -1;
    for (int k = 0; k < angle_parts; ++k)
        if (column == std::string(n->split) + part_names[k]) return k;
    return -1;
}

// "lat, latitude or lat_deg": the names that give the field's value.
std::string accepted_names(const std::string& field, const field_names* n) {
    std::vector<std::string> names{field};
    if (n) {
        for (const char* alias : n->aliases)
            if (alias) names.emplace_back(alias);
        // Only the degrees column is offered, since it is the one part a split angle cannot do
        // without. For lng the text becomes "lng, longitude, lon or lon_deg".
        if (n->split) names.push_back(std::string(n->split) + part_names[0]);
    }
    std::string text = names[0];
    for (std::size_t i = 1; i < names.size(); ++i)
        text += (i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

std::string command_columns(const command_spec& c) {
    std::string text;
    for (int i = 0; i < c.field_count; ++i) text += (i ? ", " : "") + lower_case(c.fields[i].name);
    return text;
}

std::string missing_column(const command_spec& c, int i, const field_names* n) {
    return std::string("the header names no column for ") + c.fields[i].name + " (" +
           accepted_names(lower_case(c.fields[i].name), n) + "); " + c.name +
           " reads the columns " + command_columns(c);
}

std::string both_give(int first, int second, const char* name) {
    return "columns " + std::to_string(first + 1) + " and " + std::to_string(second + 1) +
           " both give " + name;
}

// Finds field i's columns among the names; "" or why they do not give it.
std::string map_field(const command_spec& c, int i, const std::vector<std::string>& names,
                      value_columns& v) {
    const std::string field = lower_case(c.fields[i].name);
    const field_names* n = names_of(field);
    for (std::size_t j = 0; j < names.size(); ++j) {
        const std::string column = column_name(names[j]);
        int part = part_named(n, column);
        // A column that names neither the whole value nor a part gets no slot and is left for
        // other fields or for passing through.
        int* slot = names_whole(field, n, column) ? &v.whole : part >= 0 ? &v.parts[part] : nullptr;
        if (!slot) continue;
        // A slot filled twice is refused, not overwritten: with "lat,latitude" the message names
        // columns 1 and 2.
        if (*slot >= 0) return both_give(*slot, static_cast<int>(j), c.fields[i].name);
        *slot = static_cast<int>(j);
    }
    // A whole value and a degrees column would be two sources for one angle. The min and max put
    // the leftmost column first in the message.
    if (v.whole >= 0 && v.parts[0] >= 0)
        return both_give(std::min(v.whole, v.parts[0]), std::max(v.whole, v.parts[0]),
                         c.fields[i].name);
    // Minutes, seconds or direction without degrees count as no column for the field.
    if (v.whole < 0 && v.parts[0] < 0) return missing_column(c, i, n);
    return "";
}

const std::string no_text;

// The result refers into `row` or to no_text, so it must not outlive the row. A column of -1 or
// one past a short row's end reads as empty.
const std::string& field_at(const std::vector<std::string>& row, int column) {
    return column >= 0 && column < static_cast<int>(row.size()) ? row[column] : no_text;
}

// DEG°MIN'SEC"DIR, each part left out when its column is missing or empty,
// the degrees always marked; empty when every part is.
void join_angle(const std::vector<std::string>& row, const value_columns& v, std::string& text) {
    text.clear();
    bool any = false;
    // Tested before anything is written, because the loop below marks the degrees even when they
    // are empty and would turn a blank angle into a lone degree sign.
    for (int k = 0; k < angle_parts; ++k) any = any || !field_at(row, v.parts[k]).empty();
    if (!any) return;
    for (int k = 0; k < angle_parts; ++k) {
        const std::string& part = field_at(row, v.parts[k]);
        // Each part carries its own mark, so a gap stays unambiguous: 40, empty, 46, N joins as
        // 40°46"N.
        if (k > 0 && part.empty()) continue;
        text += part;
        text += part_marks[k];
    }
}

// Why the row has more fields than the header, or "": empty ones past it
// are no more than trailing delimiters.
std::string beyond_width(const column_map& m, const std::vector<std::string>& row) {
    // With a width of 0 every filled field counts as past the end, so a map without a header needs
    // take_width first.
    for (std::size_t i = m.width; i < row.size(); ++i)
        if (!row[i].empty())
            return "field " + std::to_string(i + 1) + " " + quoted(row[i]) + " is past the " +
                   (m.named ? "header's " : "first row's ") + std::to_string(m.width) + " columns";
    return "";
}

void values_in_order(const command_spec& c, const std::vector<std::string>& row,
                     std::vector<std::string>& values) {
    // A short row yields fewer values, and run_site reports the first one lacking: three fields
    // for plot give "missing LNG".
    std::size_t given = std::min(row.size(), static_cast<std::size_t>(c.field_count));
    values.resize(given);
    for (std::size_t i = 0; i < given; ++i) values[i].assign(row[i]);
}

constexpr char error_column_name[] = "error";

void mark_own_column(const command_spec& c, const std::string& column, int j, column_map& m) {
    bool own = column == error_column_name;
    for (int k = 0; k < c.result_count && !own; ++k) own = column == c.results[k].column;
    if (!own) return;
    m.own_columns.push_back(j);
    // Every "error" column is the command's own, but only the first is read for an earlier
    // failure.
    if (column == error_column_name && m.error_column < 0) m.error_column = j;
}

}  // namespace

column_map fields_in_order(const command_spec& c) {
    column_map m;
    m.field_count = c.field_count;
    for (int i = 0; i < c.field_count; ++i) m.values[i].whole = i;
    return m;
}

header_reading read_header(const command_spec& c, const std::vector<std::string>& names) {
    header_reading r;
    for (std::size_t j = 0; j < names.size(); ++j)
        mark_own_column(c, column_name(names[j]), static_cast<int>(j), r.map);
    r.map.field_count = c.field_count;
    r.map.named = true;
    r.map.width = static_cast<int>(names.size());
    // Stops at the first field that fails, so the map is complete only when the error is empty.
    for (int i = 0; i < c.field_count && r.error.empty(); ++i)
        r.error = map_field(c, i, names, r.map.values[i]);
    return r;
}

// One field that reads as a value makes the row data; a row with no fields passes as a header.
bool reads_as_header(const std::vector<std::string>& fields) {
    return std::none_of(fields.begin(), fields.end(), reads_as_value);
}

std::string site_values(const command_spec& c, const column_map& m,
                        const std::vector<std::string>& row, std::vector<std::string>& values) {
    std::string why = beyond_width(m, row);
    if (!why.empty()) return why;
    if (!m.named) {
        values_in_order(c, row, values);
        return "";
    }
    values.resize(m.field_count);
    for (int i = 0; i < m.field_count; ++i) {
        const value_columns& v = m.values[i];
        // map_field has made sure that one of the two is set. Only this column must lie within the
        // row; later parts past its end read as empty.
        int column = v.whole >= 0 ? v.whole : v.parts[0];
        if (column >= static_cast<int>(row.size()))
            return std::string("missing ") + c.fields[i].name;
        if (v.whole >= 0)
            values[i].assign(row[v.whole]);
        else
            join_angle(row, v, values[i]);
    }
    return "";
}

void take_width(column_map& m, const std::vector<std::string>& first_row) {
    // At least the command's fields, so that a first row of 2 for a command of 4 values still puts
    // the results after the fourth column.
    m.width = std::max(static_cast<int>(first_row.size()), m.field_count);
}

int fields_written(const column_map& m, const std::vector<std::string>& row) {
    if (m.width > 0) return m.width;
    return std::max(static_cast<int>(row.size()), m.field_count);
}

bool is_own_column(const column_map& m, int i) {
    return std::find(m.own_columns.begin(), m.own_columns.end(), i) != m.own_columns.end();
}

std::string carried_error(const column_map& m, const std::vector<std::string>& row) {
    const std::string& why = field_at(row, m.error_column);
    // An error cell holding only blanks does not mark the row as failed.
    return why.find_first_not_of(" \t") == std::string::npos ? "" : why;
}

std::vector<std::string> generated_header(const command_spec& c, const column_map& m) {
    std::vector<std::string> names;
    for (int i = 0; i < m.width; ++i)
        names.push_back(i < c.field_count ? lower_case(c.fields[i].name)
                                          : "column_" + std::to_string(i + 1));
    return names;
}

}  // namespace cli
