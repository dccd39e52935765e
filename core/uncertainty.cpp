#include "core/uncertainty.h"

#include <cmath>

#include "core/map_params.h"

namespace {

constexpr double mm_per_inch = 25.4;
constexpr double standard_break_scale = 20;  // 1:20,000
constexpr double large_scale_inches = 1.0 / 30;
constexpr double small_scale_inches = 1.0 / 50;

// Far below a millimetre, far above the rounding of the arithmetic.
constexpr double rounding_allowance_m = 1e-6;

}  // namespace

double map_accuracy_mm(double scale) {
    return (scale < standard_break_scale ? large_scale_inches : small_scale_inches) * mm_per_inch;
}

// A millimetre on paper at 1:(scale x 1000) is `scale` metres on the ground.
double find_uncertainty_m(int map_number, double ruler_mm) {
    const double scale = map_params(map_number).scale;
    return std::hypot(ruler_mm, map_accuracy_mm(scale)) * scale;
}

long long whole_metres_up(double metres) {
    return static_cast<long long>(std::ceil(metres - rounding_allowance_m));
}
