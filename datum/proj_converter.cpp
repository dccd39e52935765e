#include "datum/proj_converter.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int datum_count = 3;

const char* crs_code(datum d) {
    switch (d) {
        case datum::nad27: return "EPSG:4267";
        case datum::nad83: return "EPSG:4269";
        default: return "EPSG:4326";
    }
}

int index_of(datum d) { return static_cast<int>(d); }

// One transformation PROJ offers between two datums, with what it says of
// itself: its accuracy in metres and the box of its area of use.
struct transformation {
    PJ* op;
    double accuracy_m;
    double west, south, east, north;  // degrees, east-positive
    std::string steps;                // the arithmetic it carries out, as PROJ writes it
};

bool covers(const transformation& t, double lat, double lng_east) {
    if (lat < t.south || lat > t.north) return false;
    // A box across the antimeridian has its west edge east of its east edge.
    if (t.west <= t.east) return lng_east >= t.west && lng_east <= t.east;
    return lng_east >= t.west || lng_east <= t.east;
}

struct pair_transformations {
    bool made = false;
    conversion_status failure = conversion_status::converted;
    std::string error;
    PJ* chosen_by_proj = nullptr;  // PROJ's own choice of transformation for each point
    std::vector<transformation> candidates;
    std::size_t last_match = 0;  // neighbouring points mostly share their transformation
};

bool same_point(const PJ_COORD& a, const PJ_COORD& b) {
    return a.v[0] == b.v[0] && a.v[1] == b.v[1];
}

std::string hemisphere_text(double degrees, char positive, char negative) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f %c", std::fabs(degrees),
                  degrees < 0 ? negative : positive);
    return text;
}

class proj_converter final : public datum_converter {
public:
    proj_converter() = default;
    ~proj_converter() override {
        for (auto& row : pairs_)
            for (pair_transformations& p : row) {
                for (transformation& t : p.candidates) proj_destroy(t.op);
                proj_destroy(p.chosen_by_proj);
            }
        if (ctx_) proj_context_destroy(ctx_);
    }
    proj_converter(const proj_converter&) = delete;
    proj_converter& operator=(const proj_converter&) = delete;

    datum_conversion convert(datum from, datum to, double lat, double lng) override {
        pair_transformations& p = pairs_[index_of(from)][index_of(to)];
        if (!p.made) make(from, to, p);
        if (p.failure != conversion_status::converted) return {p.failure, 0, 0, 0, p.error};
        // PROJ chooses the transformation for the point. Which one it chose
        // is known by the candidate whose area holds the point and that gives
        // the very same figures; where none does, PROJ went beyond every
        // area it knows, or used one of unknown accuracy, and the point is
        // refused. Candidates of the same steps all say the least accuracy
        // among them, so that which of them matches first does not matter.
        if (!p.chosen_by_proj) return no_transformation(from, to, lat, lng);
        const PJ_COORD typed = proj_coord(lat, -lng, 0, 0);
        const PJ_COORD chosen = proj_trans(p.chosen_by_proj, PJ_FWD, typed);
        if (!std::isfinite(chosen.v[0]) || !std::isfinite(chosen.v[1]))
            return no_transformation(from, to, lat, lng);
        const std::size_t n = p.candidates.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (p.last_match + k) % n;
            const transformation& t = p.candidates[i];
            if (!covers(t, lat, -lng) || !same_point(proj_trans(t.op, PJ_FWD, typed), chosen))
                continue;
            p.last_match = i;
            return {conversion_status::converted, chosen.v[0], -chosen.v[1], t.accuracy_m, {}};
        }
        return no_transformation(from, to, lat, lng);
    }

private:
    static datum_conversion no_transformation(datum from, datum to, double lat, double lng) {
        return {conversion_status::no_transformation, 0, 0, 0,
                std::string("no transformation of known accuracy from ") + datum_name(from) +
                    " to " + datum_name(to) + " covers " + hemisphere_text(lat, 'N', 'S') + " " +
                    hemisphere_text(lng, 'W', 'E')};
    }

    void unavailable(pair_transformations& p, const std::string& why) {
        p.failure = conversion_status::unavailable;
        p.error = "the datum conversions cannot be made: " + why;
    }

    // What PROJ said first went wrong, which names the cause: its own log
    // line where it wrote one.
    std::string context_error() {
        if (!first_log_.empty()) return first_log_;
        return proj_context_errno_string(ctx_, proj_context_errno(ctx_));
    }

    // PROJ's messages are kept for ours rather than written to standard error.
    static void keep_log(void* self, int, const char* message) {
        std::string& kept = static_cast<proj_converter*>(self)->first_log_;
        if (message && kept.empty()) kept = message;
    }

    void make(datum from, datum to, pair_transformations& p) {
        p.made = true;
        if (!ctx_) {
            ctx_ = proj_context_create();
            if (!ctx_) return unavailable(p, "PROJ cannot start");
            proj_log_func(ctx_, this, keep_log);
        }
        PJ* source = proj_create(ctx_, crs_code(from));
        PJ* target = proj_create(ctx_, crs_code(to));
        if (source && target) {
            list_transformations(source, target, p);
            const char* const no_ballpark[] = {"ALLOW_BALLPARK=NO", nullptr};
            p.chosen_by_proj =
                proj_create_crs_to_crs_from_pj(ctx_, source, target, nullptr, no_ballpark);
        } else
            unavailable(p, "PROJ's database cannot be read (" + context_error() + ")");
        proj_destroy(source);
        proj_destroy(target);
    }

    // Every transformation PROJ can carry out here, whatever its area: one
    // of unknown accuracy (a "ballpark" one among them) or with no area of
    // use is left out, and so is one whose grids are not installed.
    void list_transformations(PJ* source, PJ* target, pair_transformations& p) {
        PJ_OPERATION_FACTORY_CONTEXT* factory =
            proj_create_operation_factory_context(ctx_, nullptr);
        if (!factory)
            return unavailable(p, "PROJ's database cannot be read (" + context_error() + ")");
        proj_operation_factory_context_set_allow_ballpark_transformations(ctx_, factory, 0);
        proj_operation_factory_context_set_grid_availability_use(
            ctx_, factory, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
        proj_operation_factory_context_set_spatial_criterion(
            ctx_, factory, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
        PJ_OBJ_LIST* list = proj_create_operations(ctx_, source, target, factory);
        if (!list) {
            proj_operation_factory_context_destroy(factory);
            return unavailable(p, "PROJ lists no transformations (" + context_error() + ")");
        }
        for (int i = 0, n = proj_list_get_count(list); i < n; ++i)
            keep_if_known(proj_list_get(ctx_, list, i), p);
        proj_list_destroy(list);
        proj_operation_factory_context_destroy(factory);
        say_the_least_accuracy_of_the_same_steps(p);
    }

    // Transformations that carry out the very same steps give the same
    // figures; whichever of them PROJ chose, the least accurate is said.
    static void say_the_least_accuracy_of_the_same_steps(pair_transformations& p) {
        for (transformation& t : p.candidates)
            for (const transformation& same : p.candidates)
                if (!t.steps.empty() && same.steps == t.steps)
                    t.accuracy_m = std::max(t.accuracy_m, same.accuracy_m);
    }

    void keep_if_known(PJ* op, pair_transformations& p) {
        transformation t{op, 0, 0, 0, 0, 0, {}};
        const char* area = nullptr;
        t.accuracy_m = op ? proj_coordoperation_get_accuracy(ctx_, op) : -1;
        const bool known =
            op && t.accuracy_m >= 0 && proj_coordoperation_is_instantiable(ctx_, op) &&
            proj_get_area_of_use(ctx_, op, &t.west, &t.south, &t.east, &t.north, &area) &&
            t.west > -1000;
        const char* steps = known ? proj_as_proj_string(ctx_, op, PJ_PROJ_5, nullptr) : nullptr;
        if (steps) t.steps = steps;
        if (known)
            p.candidates.push_back(t);
        else
            proj_destroy(op);
    }

    PJ_CONTEXT* ctx_ = nullptr;
    std::string first_log_;
    pair_transformations pairs_[datum_count][datum_count];
};

}  // namespace

std::unique_ptr<datum_converter> proj_datum_converter() {
    return std::make_unique<proj_converter>();
}
