// The SE corner of the standard sheet, or of the tick quadrant, that holds a
// point: for the map types whose sheets lie on a regular grid of latitude
// and longitude.
#pragma once

// False for a map type whose sheets lie on no regular grid (map 4's 52.5'
// sheets), or a number that names no map.
bool sheets_on_grid(int map_number);

struct sheet_corner_result {
    bool found;       // false where sheets_on_grid is false
    double lat, lng;  // degrees, north- and west-positive
};

// The SE corner of the sheet of map `map_number` (with `corner_kind`
// nearst_tick, of the tick quadrant) that holds (`lat`, `lng`), in degrees.
// A point on an edge belongs to the sheet to its north or west, so that PLOT
// from the corner found measures it on the map; a point on a grid line to
// within edge_tolerance_deg is on it. At the north pole the sheet is the one
// below it.
sheet_corner_result sheet_corner(int map_number, int corner_kind, double lat, double lng);
