// PLOT on the worksheet: the UP and OVER distances in their fields, or the
// not-on-map message.
#pragma once

// Shows the distances for the location (`d1` latitude, `d2` longitude) from
// the SE corner (`d3`, `d4`), or the not-on-map message.
void plot_loc(double d1, double d2, double d3, double d4);

// Shows the not-on-map message for three seconds, then erases it.
void location_error();
