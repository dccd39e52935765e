// The backend of the browser page: the image drawn as text into the page,
// keys from its keydown events, the bell as a short tone. Built for the
// browser alone.
#pragma once

#include "console/backend.h"

namespace con {

class browser final : public backend {
public:
    browser();
    void show(const unsigned char* image, int col, int row) override;
    void bell() override;
    bool next_key(key_codes& key, bool wait) override;
    void sleep(int ms) override;

    // After the confirmed quit: the page says the worksheet has ended until
    // a key is pressed, which starts no command of its own.
    void wait_for_new_session();
};

}  // namespace con
