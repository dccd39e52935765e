// PLOT, FIND and map size for one site, on the worksheet's own arithmetic,
// with the figures as the worksheet shows them.
#pragma once

#include <string>
#include <vector>

#include "cli/values.h"
#include "core/datum.h"
#include "core/map_params.h"
#include "core/uncertainty.h"

namespace cli {

// Exit statuses: every figure computed; a site with no figure (not on the
// map, no point, no size); a usage error or a refused value; a failed read
// or write, which stops the run.
constexpr int computed = 0;
constexpr int not_computed = 1;
constexpr int refused = 2;
constexpr int io_failed = 3;

// The most decimals --precision adds.
constexpr int max_precision = 4;

// How one site is read and computed.
struct site_options {
    int map_no = 1;
    int corner_kind = map;
    bool signed_values = false;          // --signed: angles signed as GIS tools write them
    bool decimal = false;                // --decimal: find prints signed decimal degrees
    int precision = 0;                   // --precision: decimals added to the worksheet's
    bool uncertainty = false;            // --uncertainty: find adds how far the point may be off
    double ruler_mm = default_ruler_mm;  // --ruler: what the ruler reads to, on paper
    // --map-datum and --datum: the map's datum and that of the points typed
    // or wanted, the map's unless --datum says otherwise; --from and --to of
    // the datum command.
    bool map_datum_given = false, point_datum_given = false;
    datum map_datum = datum::nad27, point_datum = datum::nad27;
    bool from_given = false, to_given = false;
    datum from = datum::nad27, to = datum::nad27;
    datum_converter* converter = nullptr;  // null where no conversion can be made
};

// True when the points typed or wanted are in another datum than the map's.
bool converts_datums(const site_options& o);

constexpr int max_fields = 4;
constexpr int max_results = 3;

struct outcome {
    int status;
    std::string figures[max_results];  // without the worksheet's leading blanks
    std::string error;
};

// One result: its CSV column, and what one site's line writes around it.
struct result_spec {
    const char* column;
    const char* before;
    const char* after;
    bool with_uncertainty_only;  // shown only when --uncertainty is given
};

struct command_spec {
    const char* name;
    int field_count;
    field_spec fields[max_fields];
    int result_count;
    result_spec results[max_results];
    outcome (*compute)(const site_options& o, const double* values);
    // Why the options leave nothing to compute, or "": checked once, ahead
    // of every site. May be null.
    std::string (*refusal)(const site_options& o);
    // True when CSV rows without a header are written back under one, so
    // that the next command in a pipe finds its columns by name.
    bool names_its_columns;
    bool always_converts;  // the datum command, which converts whatever its options
};

// True when the command, with these options, converts between datums.
bool needs_converter(const command_spec& c, const site_options& o);

// How many of the command's results the options show.
int results_shown(const command_spec& c, const site_options& o);

// The command called `name`, or null.
const command_spec* find_command(const std::string& name);

// Reads the site's values, strictly and in the command's order, and computes.
outcome run_site(const command_spec& c, const site_options& o,
                 const std::vector<std::string>& values);

}  // namespace cli
