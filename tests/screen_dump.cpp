// The worksheet's screen after keys named as a browser names them, for
// comparing the browser build with the native program cell by cell.
//   screen_dump [KEY...]
// Each KEY is one keydown ("S", "3", " ", "Enter", "ArrowDown", "Escape",
// "PageDown", ...), turned into PC codes as the page turns it. The worksheet
// runs on the scripted console until the keys run out; a key after a
// confirmed quit starts a new session, as on the page, and is not typed into
// it. Printed: 25 rows of 80 glyphs (UTF-8), 25 rows of 80 two-digit hex
// attributes, "cursor COL ROW" and "bells N". A KEY that names no key of the
// worksheet is an error (status 2).
#include <cstdio>
#include <string>

#include "console/backend.h"
#include "console/console.h"
#include "console/dom_keys.h"
#include "console/scripted.h"
#include "screen_text.h"
#include "worksheet/quadfix.h"

namespace {

// The scripted console, with the cursor of each screen it is shown.
class watched final : public con::backend {
public:
    explicit watched(con::scripted& keys) : keys_(keys) {}
    void show(const unsigned char* image, int col, int row) override {
        col_ = col;
        row_ = row;
        keys_.show(image, col, row);
    }
    void bell() override { keys_.bell(); }
    bool next_key(con::key_codes& key, bool wait) override { return keys_.next_key(key, wait); }
    void sleep(int ms) override { keys_.sleep(ms); }
    int col() const { return col_; }
    int row() const { return row_; }

private:
    con::scripted& keys_;
    int col_ = 1;
    int row_ = 1;
};

void print_screen(int cursor_col, int cursor_row, int bells) {
    std::string out;
    for (int row = 1; row <= con::screen_rows; ++row) out += test::text(row) + '\n';
    for (int row = 1; row <= con::screen_rows; ++row) {
        for (int col = 1; col <= con::screen_cols; ++col) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", con::attr_at(col, row));
            out += hex;
        }
        out += '\n';
    }
    std::fputs(out.c_str(), stdout);
    std::printf("cursor %d %d\nbells %d\n", cursor_col, cursor_row, bells);
}

}  // namespace

int main(int argc, char** argv) {
    con::scripted keys;
    for (int i = 1; i < argc; ++i) {
        con::key_codes codes{};
        if (!con::dom_key(argv[i], false, false, codes)) {
            std::fprintf(stderr, "screen_dump: \"%s\" is no key of the worksheet\n", argv[i]);
            return 2;
        }
        keys.press({codes});
    }
    watched console(keys);
    for (;;) {
        con::attach(console);
        try {
            quadfix();
        } catch (const con::session_ended&) {
            // Waiting for a key, with the screen and cursor last shown.
            print_screen(console.col(), console.row(), keys.bells());
            return 0;
        }
        // Quit: the screen the session ends on, shown as the page shows it.
        con::present_now();
        con::key_codes next{};
        try {
            console.next_key(next, true);
        } catch (const con::session_ended&) {
            print_screen(console.col(), console.row(), keys.bells());
            return 0;
        }
    }
}
