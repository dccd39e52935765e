// PLOT: the UP and OVER distances to measure on the map for a location.
#pragma once

// Shows the distances for the location (`d1` latitude, `d2` longitude) from
// the SE corner (`d3`, `d4`), or the not-on-map message.
void plot_loc(double d1, double d2, double d3, double d4);
