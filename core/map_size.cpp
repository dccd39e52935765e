#include "core/map_size.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const blank_field = "            ";  // 12 cells

bool measurable_cm(double cm) { return std::isfinite(cm) && cm >= least_measurable_cm; }

}  // namespace

// The far corner first, and the extent taken back from it, so that the
// figures round exactly as the corner's own degrees do.
paper_area area_on_paper(map_parameters p, double d1, double d2) {
    double d3 = d1 + p.lat_ref;
    double d4 = d2 + p.lng_ref;
    return paper_between(d1, d2, d3, d4, p.scale);
}

reference_area reference_area_at(int map_number, int corner_kind, double d1, double d2) {
    map_parameters p = ref_extent(map_params(map_number), corner_kind);
    return {p, area_on_paper(p, d1, d2)};
}

bool measurable(paper_area a) { return measurable_cm(a.height) && measurable_cm(a.width); }

map_size_result map_dimensions(int map_number, double d1, double d2) {
    map_size_result r{false, 0, 0, {}};
    std::snprintf(r.text, sizeof r.text, "%s", blank_field);
    if (!(d1 > 0 && d2 > 0)) return r;
    paper_area a = area_on_paper(map_params(map_number), d1, d2);
    if (!measurable(a)) return r;
    r = {true, a.width, a.height, {}};
    std::snprintf(r.text, sizeof r.text, "%5.2f  %5.2f", r.width, r.height);
    return r;
}
