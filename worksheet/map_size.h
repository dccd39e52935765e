// Map size on the worksheet: the whole map's width and height in the Maps box.
#pragma once

// Shows the size of the selected map with its SE corner at (`lat`, `lng`) in the Maps box.
void map_size(double lat, double lng);
