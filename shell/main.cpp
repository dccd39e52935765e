#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/cli.h"
#include "console/console.h"
#include "console/terminal.h"
#include "shell/quadfix.h"

int main(int argc, char** argv) {
    // Arguments name a command of the front end, which needs no terminal.
    if (argc > 1) return cli::run_cli(argc, argv, std::cin, std::cout, std::cerr);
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
