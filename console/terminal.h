// The backend for a real terminal.
#pragma once

#include <memory>
#include <string>

#include "console/backend.h"

namespace con {

// Takes over the terminal on standard input and output; null, with `error`
// set, when that cannot be done. Destroying it gives the terminal back as it was.
std::unique_ptr<backend> open_terminal(std::string& error);

}  // namespace con
