#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "cli/cli.h"
#include "console/console.h"
#include "console/terminal.h"
#include "program/datum_program.h"
#include "worksheet/quadfix.h"

int main(int argc, char** argv) {
    // Arguments name a command of the front end, which needs no terminal. Its
    // input and output are the descriptors themselves, buffered, untied, and
    // their failures kept.
    // A command that converts between datums is run by the program that
    // holds PROJ, so that this one starts and runs without loading it.
    if (argc > 1) {
        int status = cli::run_cli_on_standard_streams(argc, argv, nullptr);
        return status == cli::needs_datum_program ? run_datum_program(argv) : status;
    }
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
