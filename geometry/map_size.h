// The whole map's width and height on paper at the SE corner's latitude.
#pragma once

void map_size(double lat, double lng);
