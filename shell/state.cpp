/*
 * Sets the worksheet's starting values: map 1, every double 0, and text buffers empty by static
 * zero initialisation.
 */
#include "shell/state.h"

#include "geometry/map_params.h"

int map_no = 1;
int se_corner = map;

double se_lat = 0, se_lng = 0;
double loc_lat = 0, loc_lng = 0;
double x_lng = 0;
double y_lat = 0;

char se_lats[entry_text_size], se_lngs[entry_text_size];
char loc_lats[entry_text_size], loc_lngs[entry_text_size];
char x_lngs[entry_text_size], y_lats[entry_text_size];
