// The whole worksheet program driven by arbitrary key codes, and the checks
// that its screen is well formed once the command loop is back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted.h"
#include "worksheet/quadfix.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

namespace fuzz {

// Bytes as a PC keyboard gives them: 0 and the byte after it are one
// extended key, every other byte a key of its own. A y or Y right after a
// key that can open the quit question becomes n, so that no run ends there.
inline std::vector<con::key_codes> keys_from_bytes(const uint8_t* data, size_t size) {
    std::vector<con::key_codes> keys;
    bool after_quit_key = false;
    for (size_t i = 0; i < size; ++i) {
        uint8_t b = data[i];
        if (b == 0) {
            if (i + 1 < size) keys.push_back(con::ext_key(data[++i]));
            after_quit_key = false;
            continue;
        }
        if (after_quit_key && (b == 'y' || b == 'Y')) b = 'n';
        keys.push_back(con::pc_key(b));
        after_quit_key = b == 13 || b == 27 || b == 'Q' || b == 'q';
    }
    return keys;
}

namespace detail {

// A field's cells, with those right of it that a longer text runs on into,
// against the template's characters there: whether they show a text the
// program writes, and nothing left behind by a longer one before.
using text_check = bool (*)(const std::string& cells, const std::string& built_in);

struct field {
    const char* name;
    int col, row, width;
    int overflow;  // cells right of the field that a longer text may reach
    text_check shows;
};

inline bool one_of(const std::string& s, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (s == t) return true;
    return false;
}

// A distance as "%5.2f" shows it: five characters, six from 100 cm on.
inline bool distance_text(const std::string& s) {
    double d;
    int used = 0;
    if (std::sscanf(s.c_str(), "%lf%n", &d, &used) != 1 || used != static_cast<int>(s.size()))
        return false;
    char again[16];
    std::snprintf(again, sizeof again, "%5.2f", d);
    return again == s && d >= 0;
}

// Degrees, minutes and seconds as "%3i %02i %02i" shows them, no part of 60.
inline bool dms_text(const std::string& s) {
    int dd, mm, ss, used = 0;
    if (std::sscanf(s.c_str(), "%d %d %d%n", &dd, &mm, &ss, &used) != 3 ||
        used != static_cast<int>(s.size()))
        return false;
    char again[40];
    std::snprintf(again, sizeof again, "%3i %02i %02i", dd, mm, ss);
    return again == s && mm > -60 && mm < 60 && ss > -60 && ss < 60;
}

// A text of `len` cells, and the template's own characters after it.
inline bool then_built_in(const std::string& s, const std::string& built_in, size_t len) {
    return s.compare(len, s.npos, built_in, len, built_in.npos) == 0;
}

// UP and OVER: a distance, or the placeholder; one of 100 cm or more takes
// the blank after the field.
inline bool distance_cells(const std::string& s, const std::string& built_in) {
    std::string field = s.substr(0, 5);
    return ((field == "##.##" || distance_text(field)) && then_built_in(s, built_in, 5)) ||
           distance_text(s);
}

// Width and height, or blanks; a width of 100 cm or more takes the blank after the field.
inline bool map_size_cells(const std::string& s, const std::string& built_in) {
    std::string field = s.substr(0, 12);
    bool shown = one_of(field, {"     size   ", "            "}) ||
                 (field.substr(5, 2) == "  " && distance_text(field.substr(0, 5)) &&
                  distance_text(field.substr(7, 5)));
    bool wide =
        s.substr(6, 2) == "  " && distance_text(s.substr(0, 6)) && distance_text(s.substr(8, 5));
    return (shown && then_built_in(s, built_in, 12)) || wide;
}

inline bool mode_cells(const std::string& s, const std::string&) {
    return one_of(s, {"    ", "PLOT", "FIND"});
}
inline bool corner_cells(const std::string& s, const std::string&) {
    return one_of(s, {"      ", " MAP  ", " TICK "});
}
inline bool blank_cells(const std::string& s, const std::string&) {
    return s.find_first_not_of(' ') == s.npos;
}

inline bool residue_char(char c) { return (c >= '0' && c <= '9') || c == '-' || c == ' '; }

// An angle of four or more digits of degrees, or a negative one, runs on
// past the field as it stands; the digits it leaves there stay until a text
// as long covers them.
inline bool angle_cells(const std::string& s, const std::string& built_in) {
    for (size_t len = 9; len <= s.size(); ++len) {
        std::string text = s.substr(0, len);
        bool shown =
            dms_text(text) ||
            (len == 9 && one_of(text, {" dd mm ss", "ddd mm ss", "*** ** **", " NO POINT"}));
        if (!shown) continue;
        bool rest_ok = true;
        for (size_t i = len; i < s.size(); ++i)
            if (s[i] != built_in[i] && !residue_char(s[i])) rest_ok = false;
        if (rest_ok) return true;
    }
    return false;
}

constexpr int dms_overflow = 5;  // "-32767 -59 -59" is 14 characters, 9 the field

constexpr field message_field{"message area", 5, 23, 32, 0, blank_cells};
constexpr field fields[] = {
    {"location latitude", 55, 4, 9, dms_overflow, angle_cells},
    {"location longitude", 55, 5, 9, dms_overflow, angle_cells},
    {"SE latitude", 64, 22, 9, dms_overflow, angle_cells},
    {"SE longitude", 64, 23, 9, dms_overflow, angle_cells},
    {"map size", 6, 5, 12, 1, map_size_cells},
    {"mode label", 50, 7, 4, 0, mode_cells},
    {"UP", 53, 13, 5, 1, distance_cells},
    {"OVER", 63, 17, 5, 1, distance_cells},
    {"corner kind", 49, 21, 6, 0, corner_cells},
    message_field,
};

constexpr int command_col = 79;
constexpr uint8_t attr_plain = 0x07, attr_normal = 0x1E, attr_reverse = 0x70;

inline uint8_t cell_char(const uint8_t* image, int col, int row) {
    return image[con::cell_offset(col, row)];
}
inline uint8_t cell_attr(const uint8_t* image, int col, int row) {
    return image[con::cell_offset(col, row) + 1];
}

inline std::string cells(const uint8_t* image, const field& f) {
    std::string s;
    for (int c = f.col; c < f.col + f.width + f.overflow && c <= con::screen_cols; ++c)
        s += static_cast<char>(cell_char(image, c, f.row));
    return s;
}

inline bool inside(const field& f, int col, int row) {
    return row == f.row && col >= f.col && col < f.col + f.width + f.overflow;
}

inline bool in_any_field(int col, int row) {
    for (const field& f : fields)
        if (inside(f, col, row)) return true;
    return false;
}

// The message area is a bar of one attribute: normal, or reverse after a
// not-on-map message that no template refresh has taken in yet.
inline bool message_attrs_ok(const uint8_t* image) {
    const field& f = message_field;
    uint8_t first = cell_attr(image, f.col, f.row);
    if (first != attr_normal && first != attr_reverse) return false;
    for (int c = f.col; c < f.col + f.width; ++c)
        if (cell_attr(image, c, f.row) != first) return false;
    return true;
}

// Rows 1 to 24 of `image` against the template as built in, with the
// selected map's highlight: every character outside the fields and every
// attribute as there, and every field holding a text it can show.
inline std::string rows_fault(const uint8_t* image, const uint8_t* pristine, const char* what) {
    char where[128];
    for (int row = 1; row < con::screen_rows; ++row)
        for (int col = 1; col <= con::screen_cols; ++col) {
            bool char_ok = in_any_field(col, row) ||
                           cell_char(image, col, row) == cell_char(pristine, col, row);
            bool attr_ok = inside(message_field, col, row) ||
                           cell_attr(image, col, row) == cell_attr(pristine, col, row);
            if (char_ok && attr_ok) continue;
            std::snprintf(where, sizeof where,
                          "%s: cell (%d,%d) is 0x%02x/0x%02x, not 0x%02x/0x%02x", what, col, row,
                          cell_char(image, col, row), cell_attr(image, col, row),
                          cell_char(pristine, col, row), cell_attr(pristine, col, row));
            return where;
        }
    for (const field& f : fields)
        if (!f.shows(cells(image, f), cells(pristine, f)))
            return std::string(what) + ": the " + f.name + " field shows \"" + cells(image, f) +
                   "\"";
    if (!message_attrs_ok(image)) return std::string(what) + ": the message area is not one bar";
    return "";
}

// The template as start-up makes it, with the current map highlighted.
// Rebuilding it replaces the program's own template, so this comes last.
inline void rebuild_template(uint8_t* pristine) {
    load_template();
    paint_template();
    put_arrows();
    do_map(map_no);
    std::memcpy(pristine, scrn_1, con::image_bytes);
}

}  // namespace detail

// What is wrong with the screen and the template, now that the command loop
// waits for a key; empty when nothing is.
inline std::string worksheet_fault() {
    using namespace detail;
    const uint8_t* screen = con::image();
    const int last = con::screen_rows;
    if (con::wherex() != command_col || con::wherey() != last)
        return "the cursor is at (" + std::to_string(con::wherex()) + "," +
               std::to_string(con::wherey()) + "), not in the command cell";
    if (con::current_attr() != attr_plain) return "the current attribute is not plain";
    if (map_no < 1 || map_no > 7) return "map " + std::to_string(map_no) + " is selected";
    std::vector<uint8_t> shown(screen, screen + con::image_bytes);
    std::vector<uint8_t> kept(scrn_1, scrn_1 + con::image_bytes);
    std::vector<uint8_t> pristine(con::image_bytes);
    rebuild_template(pristine.data());
    size_t row_bytes = con::screen_cols * 2, last_row = con::cell_offset(1, last);
    if (std::memcmp(&shown[last_row], &kept[last_row], row_bytes) != 0)
        return "row 25 is not the template's";
    if (std::memcmp(&kept[last_row], &pristine[last_row], row_bytes) != 0)
        return "the template's row 25 has changed";
    std::string fault = rows_fault(shown.data(), pristine.data(), "screen");
    if (fault.empty()) fault = rows_fault(kept.data(), pristine.data(), "template");
    return fault;
}

// Keys that bring the program back to the command loop from any prompt,
// the pager or the quit question: each Esc leaves one entry or the pager,
// or opens the quit question, which the n after it answers.
inline void press_way_home(con::scripted& keys) {
    for (int i = 0; i < 4; ++i) keys.press({con::pc_key(27), con::pc_key('n')});
}

// Runs the program from start-up on `keys` and then the way home; what is
// wrong afterwards, or empty.
inline std::string run_worksheet(const std::vector<con::key_codes>& typed) {
    con::scripted keys;
    for (const con::key_codes& k : typed) keys.press({k});
    press_way_home(keys);
    con::attach(keys);
    try {
        quadfix();
        return "the program quit";
    } catch (const con::session_ended& e) {
        if (e.status != con::scripted::ended_status) return "the session ended otherwise";
    }
    return worksheet_fault();
}

}  // namespace fuzz
