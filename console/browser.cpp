#include "console/browser.h"

#include <emscripten.h>

#include <string>

#include "console/cp437.h"
#include "console/dom_keys.h"

// The page's side, in the page's script: see web/shell.html.
// clang-format off
EM_JS(void, js_start, (const char* named_keys), {
    Module.quadfixStart(UTF8ToString(named_keys));
});
EM_JS(void, js_show, (const unsigned char* image, const unsigned int* glyphs, int col, int row), {
    Module.quadfixShow(image, glyphs, col, row);
});
EM_JS(void, js_bell, (), { Module.quadfixBell(); });
// The next key event queued, its key into `key` and its modifiers as the
// return's bits (1 Ctrl, 2 Alt, 4 Shift, 8 Meta); -1 when none is queued.
EM_JS(int, js_take_key, (char* key, int size), {
    var k = Module.quadfixTakeKey();
    if (!k) return -1;
    stringToUTF8(k.key, key, size);
    return k.bits;
});
// Resumes once a key event is queued; the program waits here without
// blocking the page.
EM_JS(void, js_wait_key, (), {
    return Asyncify.handleSleep(function(wake_up) { Module.quadfixWaitKey(wake_up); });
});
EM_JS(void, js_ended, (int ended), { Module.quadfixEnded(ended); });
// clang-format on

namespace con {
namespace {

constexpr int key_text_size = 64;
constexpr int ctrl_bit = 1, alt_bit = 2, shift_bit = 4, meta_bit = 8;

unsigned int glyphs[256];

// The names of the keys the worksheet takes, one a line, so that the page
// leaves every other key to the browser.
std::string named_key_list() {
    std::size_t count;
    const dom_named_key* table = dom_key_table(count);
    std::string names;
    for (std::size_t i = 0; i < count; ++i) names.append(table[i].name).append("\n");
    return names;
}

// The next key event the worksheet takes, if one is queued.
bool take_key(key_codes& key) {
    char text[key_text_size];
    for (int bits; (bits = js_take_key(text, key_text_size)) >= 0;)
        if (dom_key(text, bits & ctrl_bit, bits & alt_bit, key, bits & shift_bit, bits & meta_bit))
            return true;
    return false;
}

}  // namespace

browser::browser() {
    for (int c = 0; c < 256; ++c) glyphs[c] = cp437_glyph(static_cast<unsigned char>(c));
    js_start(named_key_list().c_str());
}

void browser::show(const unsigned char* image, int col, int row) {
    js_show(image, glyphs, col, row);
}

void browser::bell() { js_bell(); }

bool browser::next_key(key_codes& key, bool wait) {
    while (!take_key(key)) {
        if (!wait) return false;
        js_wait_key();
    }
    return true;
}

void browser::sleep(int ms) { emscripten_sleep(static_cast<unsigned int>(ms)); }

void browser::wait_for_new_session() {
    js_ended(1);
    char text[key_text_size];
    while (js_take_key(text, key_text_size) < 0) js_wait_key();
    js_ended(0);
}

}  // namespace con
