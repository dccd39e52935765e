/*
 * Defines map_size with an empty body: it ignores both arguments.
 */
#include "geometry/map_size.h"

void map_size(double, double) {}
