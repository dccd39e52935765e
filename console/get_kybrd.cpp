#include "console/get_kybrd.h"

#include "console/console.h"
#include "console/screen.h"

namespace {

constexpr signed char cr = 13;
constexpr signed char esc = 27;
constexpr signed char bkup = 8;
constexpr signed char extended = 0;

// Back over the last character, blank it, and stay where it stood.
void rub_out() { con::printf("%c%c%c", bkup, ' ', bkup); }

// The codes read as signed bytes, so that 128 to 255 count as negative:
// only 32 to 127 are characters of an entry.
bool is_entry_character(signed char ch) { return ch > 31; }

}  // namespace

void get_kybrd(char* inputs, int limit) {
    int i = 0;
    for (;;) {
        signed char ch = static_cast<signed char>(con::getch());
        if (ch == cr) break;
        if (ch == esc) {
            i = 0;
            break;
        }
        if (ch == bkup) {
            if (i > 0) {
                --i;
                rub_out();
            }
        } else if (i == limit) {
            beep();
        } else if (ch == extended) {
            con::getch();  // the scan code: no key of an entry
        } else if (is_entry_character(ch)) {
            con::printf("%c", ch);
            inputs[i++] = static_cast<char>(ch);
        }
    }
    for (; i < limit; ++i) inputs[i] = ' ';
    inputs[limit] = '\0';
}
