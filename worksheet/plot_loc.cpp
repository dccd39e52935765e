#include "worksheet/plot_loc.h"

#include "console/console.h"
#include "console/screen.h"
#include "core/plot.h"
#include "worksheet/prompts.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

namespace {

constexpr int message_col = 5, message_row = 23, message_len = 32;
constexpr int hold_ms = 3000;

const char* const not_on_map = "***** LOCATION NOT ON MAP! *****";

}  // namespace

void plot_loc(double d1, double d2, double d3, double d4) {
    plot_result r = plot_distances(map_no, se_corner, d1, d2, d3, d4);
    if (!r.on_map) {
        beep();
        clr_dist_data();
        location_error();
        return;
    }
    show_field(up_field, r.up_text, distance_reach);
    show_field(over_field, r.over_text, distance_reach);
}

// The template's cells under the message turn reverse while the screen's
// stay normal: a full redraw before the next template refresh shows a bar.
void location_error() {
    con::gotoxy(message_col, message_row);
    rev_printf(not_on_map);
    con::delay(0);
    con::delay(hold_ms);
    con::textattr(attr_normal);
    con::gotoxy(message_col, message_row);
    con::cprintf("%*s", message_len, "");
    con::textattr(attr_plain);
    rev_1(message_row, message_col, message_len);
}
