// The worksheet program, from start-up to the confirmed quit.
#pragma once

// Starts the worksheet on the attached console and runs its command loop.
// Returns 0, the exit status, once the user confirms the quit.
int quadfix();
