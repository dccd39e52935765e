// The only translation unit that knows curses.
#include "console/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/keymap.h"
#include "console/size_message.h"
#include "console/tty_input.h"

// Last: it names every terminal capability as a macro, and these clash.
#include <term.h>
#undef hangup
#undef lines
#undef columns
#undef bell

namespace con {
namespace {

// PC colour numbers (blue is 1, red 4) in curses' order.
constexpr short curses_colour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Line-drawing stand-ins for terminals that cannot show Unicode.
struct acs_entry {
    unsigned char code;
    char acs;
};
constexpr acs_entry acs_glyphs[] = {
    {0x18, '-'}, {0x19, '.'}, {0x1A, '+'}, {0x1B, ','}, {0xB0, 'h'}, {0xB1, 'a'}, {0xB3, 'x'},
    {0xB4, 'u'}, {0xBF, 'k'}, {0xC0, 'm'}, {0xC1, 'v'}, {0xC2, 'w'}, {0xC3, 't'}, {0xC4, 'q'},
    {0xC5, 'n'}, {0xD9, 'j'}, {0xDA, 'l'}, {0xDB, '0'}, {0xF1, 'g'}, {0xF8, 'f'},
};

constexpr int hangup_status = 128 + SIGHUP;

class terminal final : public backend {
public:
    explicit terminal(SCREEN* s) : screen_(s), reader_{STDIN_FILENO, is_utf8_locale()} {
        cbreak();
        noecho();
        nonl();
        intrflush(stdscr, FALSE);
        keys_for_the_program();
        curs_set(1);
        colours_ = has_colors() && start_color() == OK;
    }

    ~terminal() override {
        if (image_) draw();
        endwin();
        delscreen(screen_);
        tty::restore_signal_handlers();
    }

    void show(const unsigned char* image, int col, int row) override {
        image_ = image;
        col_ = col;
        row_ = row;
        draw();
    }

    void bell() override { beep(); }

    // Ctrl+L repaints and is no key; while the worksheet is hidden by the
    // size message, keys are read and dropped, so that none acts unseen.
    bool next_key(key_codes& key, bool wait) override {
        for (;;) {
            tty::event e = tty::read_key(reader_, wait, key);
            if (e == tty::event::none) return false;
            if (e != tty::event::key) {
                handle(e);
            } else if (key.count == 1 && key.code[0] == repaint_byte) {
                repaint();
            } else if (!too_small()) {
                return true;
            }
        }
    }

    void sleep(int ms) override {
        long long deadline = tty::now_ms() + ms;
        for (;;) {
            tty::event e = tty::sleep_until(deadline);
            if (e == tty::event::none) return;
            handle(e);
        }
    }

private:
    static bool is_utf8_locale() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

    // Ctrl+\, Ctrl+S and Ctrl+Q reach the program as keys: no quit signal,
    // no flow control, no literal-next; Ctrl+C and Ctrl+Z keep their signals.
    static void keys_for_the_program() {
        termios t;
        if (tcgetattr(STDIN_FILENO, &t) != 0) return;
        t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        t.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
        t.c_cc[VQUIT] = _POSIX_VDISABLE;
        tcsetattr(STDIN_FILENO, TCSANOW, &t);
        def_prog_mode();  // curses puts this mode back after a suspend
    }

    static bool too_small() {
        int height, width;
        getmaxyx(stdscr, height, width);
        return width < screen_cols || height < screen_rows;
    }

    void handle(tty::event e) {
        switch (e) {
            case tty::event::quit: throw session_ended{128 + tty::quit_signal()};
            case tty::event::hangup: throw session_ended{hangup_status};
            case tty::event::stopped: suspend(); break;
            default: repaint(); break;
        }
    }

    void suspend() {
        endwin();
        kill(getpid(), SIGSTOP);
        repaint();
    }

    // Redraws everything, at the terminal's present size.
    void repaint() {
        winsize ws{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
            resize_term(ws.ws_row, ws.ws_col);
        clearok(curscr, TRUE);
        erase();
        draw();
    }

    void draw() {
        int height, width;
        getmaxyx(stdscr, height, width);
        if (width < screen_cols || height < screen_rows) {
            draw_too_small(width, height);
            return;
        }
        curs_set(1);
        if (width != last_width_ || height != last_height_) erase();
        last_width_ = width;
        last_height_ = height;
        int top = (height - screen_rows) / 2;
        int left = (width - screen_cols) / 2;
        if (image_) {
            for (int row = 0; row < screen_rows; ++row)
                for (int col = 0; col < screen_cols; ++col) {
                    const unsigned char* cell = image_ + cell_offset(col + 1, row + 1);
                    put_cell(top + row, left + col, cell[0], cell[1]);
                }
        }
        move(top + row_ - 1, left + col_ - 1);
        refresh();
    }

    void draw_too_small(int width, int height) {
        erase();
        last_width_ = last_height_ = 0;
        curs_set(0);
        std::vector<std::string> lines = size_message(width, height);
        for (int row = 0; row < height && row < static_cast<int>(lines.size()); ++row)
            mvaddnstr(row, 0, lines[static_cast<size_t>(row)].c_str(), width);
        refresh();
    }

    void put_cell(int y, int x, unsigned char ch, unsigned char attribute) {
        attr_t attrs = A_NORMAL;
        short pair = colour_pair(attribute, attrs);
        if (ch >= 0x20 && ch < 0x7F) {
            mvaddch(y, x, ch | attrs | COLOR_PAIR(pair));
            return;
        }
        if (!reader_.utf8) {
            chtype fallback = '?';
            if (ch == 0 || ch == 0xFF) fallback = ' ';
            for (const acs_entry& a : acs_glyphs)
                if (a.code == ch) fallback = NCURSES_ACS(a.acs);
            mvaddch(y, x, fallback | attrs | COLOR_PAIR(pair));
            return;
        }
        wchar_t text[2] = {static_cast<wchar_t>(cp437_glyph(ch)), L'\0'};
        cchar_t cc;
        setcchar(&cc, text, attrs, pair, nullptr);
        mvadd_wch(y, x, &cc);
    }

    // The curses colour pair for a PC attribute (low nibble foreground, bits
    // 4 to 6 background), made on first use; sets bold or reverse where
    // the terminal lacks the colours.
    short colour_pair(unsigned char attribute, attr_t& attrs) {
        int fg = attribute & 0x0F;
        int bg = (attribute >> 4) & 0x07;
        bool bright = (fg & 0x08) != 0;
        if (!colours_) {
            if (bg == 7) attrs |= A_REVERSE;
            if (bright) attrs |= A_BOLD;
            return 0;
        }
        short fg_colour = curses_colour[fg & 0x07];
        if (bright && COLORS >= 16) fg_colour = static_cast<short>(fg_colour + 8);
        if (bright && COLORS < 16) attrs |= A_BOLD;
        int index = attribute & 0x7F;
        if (pairs_[index] == 0 && next_pair_ < COLOR_PAIRS) {
            init_pair(static_cast<short>(next_pair_), fg_colour, curses_colour[bg]);
            pairs_[index] = static_cast<short>(next_pair_++);
        }
        return pairs_[index];
    }

    SCREEN* screen_;
    tty::key_reader reader_;
    bool colours_ = false;
    short pairs_[128] = {};
    int next_pair_ = 1;
    const unsigned char* image_ = nullptr;
    int col_ = 1;
    int row_ = 1;
    int last_width_ = 0;
    int last_height_ = 0;
};

// A string capability of the terminal description set up last; null when
// the description lacks it.
const char* capability(const char* name) {
    const char* s = tigetstr(name);
    return s == reinterpret_cast<const char*>(-1) ? nullptr : s;
}

// Whether $TERM names a terminal that can address the cursor; `error` says
// why not. Nothing is written to the terminal.
bool usable_terminal(std::string& error) {
    const char* term = std::getenv("TERM");
    if (!term || !*term) {
        error = "TERM is not set";
        return false;
    }
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
        error = std::string("unknown terminal type '") + term + "'";
        return false;
    }
    bool addressable = capability("cup") != nullptr;
    del_curterm(cur_term);
    if (!addressable) error = std::string("terminal type '") + term + "' cannot move the cursor";
    return addressable;
}

// What gives the terminal back after a fault: plain attributes, a visible
// cursor, the keypad in its normal mode and the normal screen.
std::string reset_sequence() {
    std::string reset;
    for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
        if (const char* s = capability(cap)) reset += s;
    }
    return reset;
}

}  // namespace

std::unique_ptr<backend> open_terminal(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal";
        return nullptr;
    }
    if (!usable_terminal(error)) return nullptr;
    termios shell_mode;
    tcgetattr(STDIN_FILENO, &shell_mode);
    // Our own handlers go in first, so that curses leaves these signals to us.
    tty::install_signal_handlers();
    // The size comes from the terminal alone, never from LINES or COLUMNS.
    use_env(FALSE);
    use_tioctl(TRUE);
    SCREEN* s = newterm(nullptr, stdout, stdin);
    if (!s) {
        tty::restore_signal_handlers();
        error = "cannot set up the terminal";
        return nullptr;
    }
    set_term(s);
    tty::install_fault_handlers(STDOUT_FILENO, shell_mode, reset_sequence());
    return std::make_unique<terminal>(s);
}

}  // namespace con
