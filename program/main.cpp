#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/cli.h"
#include "cli/output.h"
#include "console/console.h"
#include "console/terminal.h"
#include "worksheet/quadfix.h"

int main(int argc, char** argv) {
    // Arguments name a command of the front end, which needs no terminal. Its
    // input and output are the descriptors themselves, buffered, untied, and
    // their failures kept.
    if (argc > 1) {
        cli::fd_inbuf input_buffer(STDIN_FILENO);
        cli::fd_outbuf output_buffer(STDOUT_FILENO);
        std::istream input(&input_buffer);
        std::ostream output(&output_buffer);
        return cli::run_cli(argc, argv, input, output, std::cerr);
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
