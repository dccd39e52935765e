// A backend for tests: keys from a script, a virtual clock, a bell counter.
// Keys are typed when the program waits for one, or while it sleeps; when
// the program waits and the script is empty, the session ends.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>

#include "console/backend.h"

namespace con {

class scripted final : public backend {
public:
    // Keys the user types, one at a time, each when the program next waits
    // for a key: pc_key(code), or ext_key(scan) for an extended key.
    scripted& press(std::initializer_list<key_codes> keys);
    scripted& press(const std::string& text);
    // Keys typed while the program's next delay runs.
    scripted& press_during_delay(std::initializer_list<key_codes> keys);
    // Keys already typed and waiting now.
    scripted& type_ahead(std::initializer_list<key_codes> keys);

    void show(const unsigned char* image, int col, int row) override;
    void bell() override;
    bool next_key(key_codes& key, bool wait) override;
    void sleep(int ms) override;

    int bells() const { return bells_; }
    // The screen as it stood when the program last began a delay, or last
    // rang the bell.
    const unsigned char* shown_at_last_delay() const { return at_delay_; }
    const unsigned char* shown_at_last_bell() const { return at_bell_; }
    long long clock_ms() const { return clock_ms_; }
    static constexpr int ended_status = 255;

private:
    struct step {
        key_codes key;
        bool during_delay;
    };
    std::deque<step> script_;
    std::deque<key_codes> typed_;
    unsigned char shown_[image_bytes] = {};
    unsigned char at_delay_[image_bytes] = {};
    unsigned char at_bell_[image_bytes] = {};
    int bells_ = 0;
    long long clock_ms_ = 0;
};

}  // namespace con
