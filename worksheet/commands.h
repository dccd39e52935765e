// The worksheet's commands, one per command key.
#pragma once

// Runs the command that `ch`, a key read at the command line, names; rings
// the bell for a key that names none. True when the user confirmed the quit.
bool run_command(int ch);
