// Fuzz target: the input's bytes are what a terminal sends, read by the key
// decoder at once and in pieces, with and without UTF-8.
#include <poll.h>
#include <signal.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz/decoder_check.h"

// Every wait ends at once: a wait for the rest of an escape sequence ends as
// it would once the terminal's pause is over, with no time spent.
extern "C" int ppoll(struct pollfd* fds, nfds_t n, const struct timespec*, const sigset_t*) {
    return poll(fds, n, 0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t piece : {0, 1, 3})
        for (bool utf8 : {true, false}) {
            std::string fault = fuzz::decode_all(data, size, piece, utf8);
            if (!fault.empty()) {
                std::fprintf(stderr, "decoder fault (pieces of %zu, utf8 %d): %s\n", piece, utf8,
                             fault.c_str());
                std::abort();
            }
        }
    return 0;
}
