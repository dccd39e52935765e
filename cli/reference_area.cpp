/*
 * Remembers one reference area, computed by reference_area_at, and hands the same one back until a
 * lookup with a different key replaces it.
 */
#include "cli/reference_area.h"

#include <cstring>

namespace cli {
namespace {

struct kept_area {
    bool valid = false;
    int map_number = 0, corner_kind = 0;
    double d1 = 0, d2 = 0;
    reference_area area{};
};

// The same bits: a NaN matches itself, and 0 and -0 stay apart.
bool same_double(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool is_for(const kept_area& k, int map_number, int corner_kind, double d1, double d2) {
    return k.valid && k.map_number == map_number && k.corner_kind == corner_kind &&
           same_double(k.d1, d1) && same_double(k.d2, d2);
}

}  // namespace

const reference_area& last_reference_area(int map_number, int corner_kind, double d1, double d2) {
    // One entry per thread, so callers need no lock. The reference returned points into it: the
    // next call with another key on the same thread overwrites the area behind it.
    thread_local kept_area kept;
    if (!is_for(kept, map_number, corner_kind, d1, d2))
        kept = {true, map_number, corner_kind,
                d1,   d2,         reference_area_at(map_number, corner_kind, d1, d2)};
    return kept.area;
}

}  // namespace cli
