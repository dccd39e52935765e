// The worksheet in a browser page: each confirmed quit ends a session, and
// the next key starts a new one, as fresh as the first.
#include "console/browser.h"
#include "console/console.h"
#include "worksheet/quadfix.h"

int main() {
    con::browser page;
    for (;;) {
        con::attach(page);
        quadfix();
        con::present_now();
        page.wait_for_new_session();
    }
}
