#include <clocale>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/terminal.h"
#include "shell/quadfix.h"

int main() {
    // Character types from the environment, for the terminal's glyphs; numbers
    // stay in the C locale, so that a point is always the decimal point.
    std::setlocale(LC_CTYPE, "");
    std::string error;
    auto terminal = con::open_terminal(error);
    if (!terminal) {
        std::fprintf(stderr, "quadfix: %s\n", error.c_str());
        return 2;
    }
    con::attach(*terminal);
    int status;
    try {
        status = quadfix();
    } catch (const con::session_ended& e) {
        status = e.status;
    }
    terminal.reset();
    return status;
}
