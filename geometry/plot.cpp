/*
 * Defines plot_loc with an empty body: it ignores its four arguments.
 */
#include "geometry/plot.h"

void plot_loc(double, double, double, double) {}
