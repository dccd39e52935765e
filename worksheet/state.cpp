/*
 * Defines the worksheet's shared globals and one call that resets them, so each initial value here
 * must match the one in start_values.
 */
#include "worksheet/state.h"

#include <initializer_list>

#include "core/map_params.h"

int map_no = 1;
int se_corner = map;

double se_lat = 0, se_lng = 0;
double loc_lat = 0, loc_lng = 0;
double x_lng = 0;
double y_lat = 0;

bool plotted_distances = false, found_location = false;

char se_lats[entry_text_size], se_lngs[entry_text_size];
char loc_lats[entry_text_size], loc_lngs[entry_text_size];
char x_lngs[entry_text_size], y_lats[entry_text_size];

void start_values() {
    map_no = 1;
    se_corner = map;
    se_lat = se_lng = loc_lat = loc_lng = x_lng = y_lat = 0;
    plotted_distances = found_location = false;
    // A zero first byte empties a text; its later bytes keep their old contents.
    for (char* text : {se_lats, se_lngs, loc_lats, loc_lngs, x_lngs, y_lats}) text[0] = '\0';
}
