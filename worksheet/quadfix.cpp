/*
 * Prepares the screen once, then runs one command at a time until one returns true.
 */
#include "worksheet/quadfix.h"

#include "console/screen.h"
#include "worksheet/commands.h"
#include "worksheet/state.h"
#include "worksheet/worksheet.h"

namespace {

constexpr int cursor_col = 79;  // the blank between "<" and ">" on the command line

void start_up() {
    load_template();
    beep();
    start_values();
    con::window(1, 1, con::screen_cols, con::screen_rows);
    paint_template();
    put_arrows();
    full_redraw();
    do_map(map_no);
    full_redraw();
}

}  // namespace

int quadfix() {
    start_up();
    for (;;) {
        clr_cmd_line();
        // Drops whatever the last command left unread, such as an arrow's scan code, which would
        // otherwise run as a command.
        clr_kybrd();
        cmd_line_redraw();
        con::gotoxy(cursor_col, con::screen_rows);
        if (run_command(con::getch())) return 0;
    }
}
