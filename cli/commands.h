// PLOT, FIND and map size for one site, on the worksheet's own arithmetic,
// with the figures as the worksheet shows them.
#pragma once

#include <string>
#include <vector>

#include "cli/values.h"
#include "core/map_params.h"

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
    bool signed_values = false;  // --signed: angles signed as GIS tools write them
    bool decimal = false;        // --decimal: find prints signed decimal degrees
    int precision = 0;           // --precision: decimals added to the worksheet's
};

constexpr int max_fields = 4;
constexpr int result_count = 2;

struct outcome {
    int status;
    std::string figures[result_count];  // without the worksheet's leading blanks
    std::string error;
};

struct command_spec {
    const char* name;
    bool takes_tick;
    int field_count;
    field_spec fields[max_fields];
    const char* result_names[result_count];  // the CSV header's result columns
    outcome (*compute)(const site_options& o, const double* values);
};

// The command called `name`, or null.
const command_spec* find_command(const std::string& name);

// Reads the site's values, strictly and in the command's order, and computes.
outcome run_site(const command_spec& c, const site_options& o,
                 const std::vector<std::string>& values);

}  // namespace cli
