// FIND: the latitude and longitude of a point measured on the map.
#pragma once

// Shows the point UP `y` cm and OVER `x` cm from the SE corner (`lat`, `lng`).
void find_loc(double y, double x, double lat, double lng);
