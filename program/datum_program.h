// The program that converts between datums: it holds PROJ, which this one
// does not load.
#pragma once

// Runs the datum program on the same arguments in place of this process.
// It is looked for beside this program (as the build leaves it) and where
// the install puts it, never on the PATH. Returns only when it cannot be
// run, having said why: exit status 3.
int run_datum_program(char** argv);
