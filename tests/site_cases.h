// Tables of single sites run on the command line, each with the status,
// figures and messages it must give.
#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "cli_run.h"

namespace test {

struct site_case {
    const char* what;
    std::vector<std::string> args;
    int status;
    const char* out;
    // Null: nothing on standard error for a site computed, something for one
    // that is not.
    const char* err = nullptr;
};

template <std::size_t n>
void expect_sites(const site_case (&cases)[n], datum_converter* converter = nullptr) {
    for (const site_case& c : cases) {
        cli_result r = run_cli(c.args, "", converter);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.what;
        if (c.err)
            EXPECT_EQ(r.err, c.err) << c.what;
        else
            EXPECT_EQ(r.err.empty(), c.status == 0) << c.what;
    }
}

}  // namespace test
