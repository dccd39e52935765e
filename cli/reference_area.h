// The reference area of the last SE corner measured from, kept for the rows
// of a file that share their corner.
#pragma once

#include "core/map_size.h"

namespace cli {

// The area of the last corner asked for again when the map, the corner kind
// and the corner's doubles are the same: FIND needs it twice a row, and the
// rows of a file often share their corner.
const reference_area& last_reference_area(int map_number, int corner_kind, double d1, double d2);

}  // namespace cli
