#include "worksheet/commands.h"

#include <cctype>

#include "console/screen.h"
#include "core/map_params.h"
#include "worksheet/find_loc.h"
#include "worksheet/map_size.h"
#include "worksheet/pager.h"
#include "worksheet/plot_loc.h"
#include "worksheet/prompts.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

namespace {

constexpr int scan_up = 72;
constexpr int scan_down = 80;
constexpr int hold_ms = 3000;

const char* const map_prompt = "PRESS Map # 1..6:";
const char* const quit_prompt = "DO YOU REALLY WANT TO QUIT <Y>es or <N>o? < >\b\b";
const char* const banner =
    " QUADFIX  find or plot a geographic point on a map        Edit DATE: 8/31/95 ";

// No figure computed for one map may show under another: the fields that
// may hold one get their placeholders back in the template before it is
// drawn. What the user typed stays.
void forget_figures() {
    template_field(map_size_field, "", map_size_reach);
    if (plotted_distances) clr_dist_template();
    if (found_location) clr_loc_template();
    plotted_distances = found_location = false;
}

void select_map(int n) {
    undo_map(map_no);
    map_no = n;
    do_map(map_no);
    forget_figures();
    full_redraw();
}

// Each command returns true only when the run is to end.

bool map_by_arrow() {
    int key = con::getch();
    if (key != scan_up && key != scan_down) {
        beep();
        return false;
    }
    int n = map_no + (key == scan_up ? -1 : 1);
    if (n < 1) n = map_types;
    if (n > map_types) n = 1;
    select_map(n);
    return false;
}

bool map_by_number() {
    clr_cmd_line();
    beep();
    rev_printf(map_prompt);
    con::printf(" ");
    int key = con::getche();
    if (key < '1' || key > '0' + map_types) {
        beep();
        return false;
    }
    select_map(key - '0');
    return false;
}

bool version_banner() {
    clr_cmd_line();
    beep();
    rev_printf(banner);
    con::delay(hold_ms);
    return false;
}

// The mode label, in the reverse cells the template gives it.
void show_mode(const char* mode) { show_field(mode_label, mode, mode_label_reach); }

bool se_corner_entry() {
    se();
    get_se_lat_lng();
    map_size(se_lat, se_lng);
    return false;
}

bool plot() {
    beep();
    show_mode("PLOT");
    clr_loc_lat_lng();
    get_loc_lat_lng();
    found_location = false;  // the prompt has written over any point found
    plot_loc(loc_lat, loc_lng, se_lat, se_lng);
    plotted_distances = true;
    return false;
}

// No point is found from a distance the user was told is wrong, and no
// earlier one stays beside it: the location fields show their placeholders.
bool find() {
    beep();
    show_mode("FIND");
    clr_dist_data();
    if (get_loc_dist()) {
        plotted_distances = false;  // the prompt has written over any distances plotted
        find_loc(y_lat, x_lng, se_lat, se_lng);
    } else {
        clr_loc_lat_lng();
    }
    found_location = true;
    return false;
}

bool show_info() {
    push_scrn();
    help(map_info, info_pages - 1);
    pop_scrn();
    return false;
}

bool nothing() { return false; }

bool quit_question() {
    clr_cmd_line();
    beep();
    rev_printf(quit_prompt);
    int key = con::getche();
    if (std::toupper(key) != 'Y') return false;
    con::textattr(attr_plain);
    con::clrscr();
    return true;
}

struct command_entry {
    int key;
    bool (*run)();
};

// A key not listed rings the bell.
constexpr command_entry commands[] = {
    {0, map_by_arrow},
    {13, quit_question},
    {27, quit_question},
    {'Q', quit_question},
    {'q', quit_question},
    {'M', map_by_number},
    {'m', map_by_number},
    {'V', version_banner},
    {'v', version_banner},
    {'X', nothing},
    {'x', nothing},
    {'?', show_info},
    {'/', show_info},
    {'S', se_corner_entry},
    {'s', se_corner_entry},
    {'P', plot},
    {'p', plot},
    {'F', find},
    {'f', find},
};

}  // namespace

bool run_command(int ch) {
    for (const command_entry& c : commands)
        if (c.key == ch) return c.run();
    beep();
    return false;
}
