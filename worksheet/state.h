// The worksheet's state, global for the whole run.
#pragma once

// The selected map, 1 to 7.
extern int map_no;

// The corner kind: map (0) or nearst_tick (1), from core/map_params.h.
extern int se_corner;

// The values entered, in decimal degrees and centimetres; 0 at start.
extern double se_lat, se_lng;    // the SE reference corner
extern double loc_lat, loc_lng;  // the location to plot
extern double x_lng;             // the OVER distance
extern double y_lat;             // the UP distance

// The entry text behind each value, as the line editor left it.
constexpr int entry_text_size = 15;
extern char se_lats[entry_text_size], se_lngs[entry_text_size];
extern char loc_lats[entry_text_size], loc_lngs[entry_text_size];
extern char x_lngs[entry_text_size], y_lats[entry_text_size];

// Whether the UP and OVER fields, or the location fields, may hold a figure
// that PLOT, or FIND, computed for the selected map, on the screen or in the
// template: a map change puts their placeholders back.
extern bool plotted_distances, found_location;

// Every value as it is at start: map 1, the map's own corner, 0 for each
// value and empty entry texts.
void start_values();
