// Fuzz target: the input's bytes are the keys typed into the whole program,
// from start-up on; the screen must be well formed afterwards.
#include <cstdio>
#include <cstdlib>

#include "fuzz/worksheet_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = fuzz::run_worksheet(fuzz::keys_from_bytes(data, size));
    if (!fault.empty()) {
        std::fprintf(stderr, "worksheet fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
