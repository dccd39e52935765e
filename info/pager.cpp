/*
 * Defines page and help, which return at once, doing nothing.
 */
#include "info/pager.h"

void page(const info_page*, int, int) {}
void help(const info_page*, int) {}
