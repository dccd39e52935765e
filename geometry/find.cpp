#include "geometry/find.h"

void find_loc(double, double, double, double) {}
