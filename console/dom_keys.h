// Keys as a web browser reports them (the `key` of a keydown event) to the
// codes a PC keyboard gives, as the terminal's keys are.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/backend.h"

namespace con {

// A key the browser names, and its PC codes.
struct dom_named_key {
    std::string_view name;
    key_codes key;
};

// The whole table of named keys, for tests.
const dom_named_key* dom_key_table(std::size_t& count);

// The keystroke for a keydown of `key` (a key name such as "ArrowUp", or the
// character typed, in UTF-8) with the modifiers held. False for a key that
// is not the worksheet's: one with Ctrl or Meta, F5 and F12, and lone
// modifiers, locks and dead keys, which the browser keeps.
bool dom_key(std::string_view key, bool ctrl, bool alt, key_codes& out, bool shift = false,
             bool meta = false);

}  // namespace con
