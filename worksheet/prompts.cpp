#include "worksheet/prompts.h"

#include <cctype>
#include <cstddef>
#include <cstdio>

#include "console/console.h"
#include "console/get_kybrd.h"
#include "console/screen.h"
#include "core/angle.h"
#include "core/find.h"
#include "core/map_params.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

namespace {

struct field_text {
    field_pos field;
    const char* text;
    int reach;
};

constexpr field_text dist_placeholders[] = {{up_field, "##.##", distance_reach},
                                            {over_field, "##.##", distance_reach}};
constexpr field_text loc_placeholders[] = {{loc_lat_field, " dd mm ss", angle_reach},
                                           {loc_lng_field, "ddd mm ss", angle_reach}};

template <std::size_t n>
void write_fields(const field_text (&fields)[n], void (*write)(field_pos, const char*, int)) {
    for (const field_text& f : fields) write(f.field, f.text, f.reach);
}

// One value typed on the command line: its prompt, its entry text and the
// field on the worksheet that shows it.
struct entry_field {
    const char* prompt;
    char* text;
    int limit;
    double* value;
    field_pos field;
};

constexpr int lat_limit = 8;
constexpr int lng_limit = 9;
constexpr int dist_limit = 5;

const entry_field se_fields[] = {
    {"ENTER SE Corner Latitude DDMMSS or DD MM SS:", se_lats, lat_limit, &se_lat, se_lat_field},
    {"ENTER SE Corner Longitude DDMMSS or DD MM SS:", se_lngs, lng_limit, &se_lng, se_lng_field},
};
const entry_field loc_fields[] = {
    {"ENTER LOCATION Latitude DDMMSS or DD MM SS:", loc_lats, lat_limit, &loc_lat, loc_lat_field},
    {"ENTER SE LOCATION Longitude DDMMSS or DD MM SS:", loc_lngs, lng_limit, &loc_lng,
     loc_lng_field},
};

// The OVER distance first, then the UP distance, each with its largest value:
// OVER's reaches as far as PLOT measures on the selected map from the SE corner.
struct distance_field {
    entry_field entry;
    double (*largest)();
};
double largest_over() { return over_limit_cm(map_no, se_corner, se_lat, se_lng); }
double largest_up() { return max_up_cm; }
const distance_field dist_fields[] = {
    {{"ENTER OVER distance <##.##> in cm:", x_lngs, dist_limit, &x_lng, over_field}, largest_over},
    {{"ENTER UP distance <##.##> in cm:", y_lats, dist_limit, &y_lat, up_field}, largest_up},
};

// Every prompt opens on a cleared command line, with the keys typed ahead
// thrown away, so that none of them answers it.
void open_prompt(const char* prompt) {
    clr_cmd_line();
    clr_kybrd();
    rev_printf(prompt);
    con::printf(" ");
}

// The entry text, or null when nothing was entered: a first blank (Enter
// alone, Esc, or an entry begun with a blank) keeps the value as it was.
const char* read_entry(const entry_field& f) {
    open_prompt(f.prompt);
    get_kybrd(f.text, f.limit);
    if (f.text[0] == ' ') return nullptr;
    angle::rm_spaces(f.text);
    return f.text;
}

void show_angle(const entry_field& f) {
    char s[50];
    angle::ddmmss(*f.value, s);
    show_field(f.field, s, angle_reach);
}

void enter_angle(const entry_field& f) {
    const char* text = read_entry(f);
    if (!text) return;
    *f.value = angle::decdeg(angle::atof(text));
    show_angle(f);
}

// False for a distance out of its range: the bell, and the value stays.
bool enter_distance(const distance_field& f) {
    const char* text = read_entry(f.entry);
    if (!text) return true;
    double d = angle::atof(text);
    if (d < 0 || d > f.largest()) {
        beep();
        return false;
    }
    *f.entry.value = d;
    char s[16];
    std::snprintf(s, sizeof s, "%5.2f", d);
    show_field(f.entry.field, s, distance_reach);
    return true;
}

template <std::size_t n>
void enter_angles(const entry_field (&fields)[n]) {
    for (const entry_field& f : fields) enter_angle(f);
    template_refresh();
}

struct corner_answer {
    int key;
    const char* label;
    int kind;
};
constexpr corner_answer corner_answers[] = {{'M', " MAP  ", map}, {'T', " TICK ", nearst_tick}};

}  // namespace

void se() {
    open_prompt("SE CORNER is <M>ap or <T>ick:");
    int key = std::toupper(con::getche());
    for (const corner_answer& a : corner_answers) {
        if (a.key != key) continue;
        show_field(corner_label, a.label, corner_label_reach);
        se_corner = a.kind;
    }
}

void get_se_lat_lng() { enter_angles(se_fields); }
void get_loc_lat_lng() { enter_angles(loc_fields); }

bool get_loc_dist() {
    for (const distance_field& f : dist_fields)
        if (!enter_distance(f)) return false;
    template_refresh();
    return true;
}

void clr_dist_data() { write_fields(dist_placeholders, show_field); }
void clr_loc_lat_lng() { write_fields(loc_placeholders, show_field); }
void clr_dist_template() { write_fields(dist_placeholders, template_field); }
void clr_loc_template() { write_fields(loc_placeholders, template_field); }
