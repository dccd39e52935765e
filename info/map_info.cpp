/*
 * Defines the table of info_pages entries, each one value-initialised.
 */
#include "info/map_info.h"

const info_page map_info[info_pages] = {};
