// What the console hands to the outside world: the cells to present, the
// bell, and the keys as a PC keyboard reports them.
#pragma once

namespace con {

constexpr int screen_cols = 80;
constexpr int screen_rows = 25;
constexpr int image_bytes = screen_cols * screen_rows * 2;

// Thrown by a key read or a delay when the session cannot go on: the keys of
// a script ran out, the terminal went away, or a signal asked the program to
// end. `status` is the exit status the program should end with.
// Where cell (col,row), counted from 1, starts in an image: its character
// byte, with the attribute byte after it.
constexpr int cell_offset(int col, int row) { return ((row - 1) * screen_cols + (col - 1)) * 2; }

struct session_ended {
    int status;
};

// One keystroke: a single code 0-255, or 0 and a scan code for an extended key.
struct key_codes {
    unsigned char code[2];
    int count;
};

constexpr key_codes pc_key(unsigned char code) { return {{code, 0}, 1}; }
constexpr key_codes ext_key(unsigned char scan) { return {{0, scan}, 2}; }

class backend {
public:
    virtual ~backend() = default;
    // Presents the image (row 1 first, character then attribute byte per
    // cell) with the cursor at the absolute cell (col,row).
    virtual void show(const unsigned char* image, int col, int row) = 0;
    virtual void bell() = 0;
    // The next keystroke. With `wait` false it returns false at once when
    // no key is waiting. Throws session_ended when no key can ever come.
    virtual bool next_key(key_codes& key, bool wait) = 0;
    virtual void sleep(int ms) = 0;
};

}  // namespace con
