// Running the whole program on the scripted console.
#pragma once

#include "console/console.h"
#include "console/scripted.h"
#include "worksheet/quadfix.h"

namespace test {

// Runs the program from start-up until the quit (its status) or the end of
// the script (scripted::ended_status).
inline int run_program(con::scripted& keys) {
    con::attach(keys);
    try {
        return quadfix();
    } catch (const con::session_ended& e) {
        return e.status;
    }
}

}  // namespace test
