/*
 * Plays a scripted user against the program. Keys move from script_ to typed_, and next_key hands
 * them out from typed_ alone. show keeps a copy of the latest image, which bell and sleep copy
 * again for later checks.
 */
#include "console/scripted.h"

#include <cstring>

#include "console/console.h"

namespace con {

scripted& scripted::press(std::initializer_list<key_codes> keys) {
    for (const key_codes& k : keys) script_.push_back({k, false});
    return *this;
}

scripted& scripted::press(const std::string& text) {
    for (char c : text) script_.push_back({pc_key(static_cast<unsigned char>(c)), false});
    return *this;
}

scripted& scripted::press_during_delay(std::initializer_list<key_codes> keys) {
    for (const key_codes& k : keys) script_.push_back({k, true});
    return *this;
}

scripted& scripted::type_ahead(std::initializer_list<key_codes> keys) {
    for (const key_codes& k : keys) typed_.push_back(k);
    return *this;
}

void scripted::show(const unsigned char* image, int, int) {
    std::memcpy(shown_, image, image_bytes);
}

void scripted::bell() {
    std::memcpy(at_bell_, shown_, image_bytes);
    ++bells_;
}

bool scripted::next_key(key_codes& k, bool wait) {
    // Without wait the script stays untouched, so a poll sees only keys already typed.
    if (typed_.empty() && wait) {
        if (script_.empty()) throw session_ended{ended_status};
        typed_.push_back(script_.front().key);
        script_.pop_front();
    }
    if (typed_.empty()) return false;
    k = typed_.front();
    typed_.pop_front();
    return true;
}

void scripted::sleep(int ms) {
    std::memcpy(at_delay_, shown_, image_bytes);
    clock_ms_ += ms;
    // Stops at the first ordinary step: of delayed A, plain B, delayed C, one sleep types only A.
    while (!script_.empty() && script_.front().during_delay) {
        typed_.push_back(script_.front().key);
        script_.pop_front();
    }
}

}  // namespace con
