// FIND on the worksheet: the point's latitude and longitude in the location fields.
#pragma once

// Shows the point UP `y` cm and OVER `x` cm from the SE corner (`lat`, `lng`).
void find_loc(double y, double x, double lat, double lng);
