/*
 * Replaces the running process with the datum program, trying two paths built from the running
 * executable's own folder and taking the first that may be executed. A successful execv never
 * returns, so the code after it is the failure path. Each return gives status 3, after a line on
 * stderr.
 */
#include "program/datum_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char program_name[] = "quadfix-datum";
constexpr int cannot_run = 3;

// The folder of this program's own file, or "" where it cannot be read.
std::string own_folder() {
    char path[4096];
    // readlink writes no terminating null, so the text's length is taken from its return value.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    std::string own(path, static_cast<std::size_t>(n));
    return own.substr(0, own.rfind('/'));
}

}  // namespace

int run_datum_program(char** argv) {
    const std::string folder = own_folder();
    if (folder.empty()) {
        std::fprintf(stderr,
                     "quadfix: datum conversions: this program's own path cannot be read: %s\n",
                     std::strerror(errno));
        return cannot_run;
    }
    const std::string places[] = {folder + "/" + program_name,
                                  folder + "/" QUADFIX_DATUM_FOLDER "/" + program_name};
    for (const std::string& p : places) {
        if (access(p.c_str(), X_OK) != 0) continue;
        execv(p.c_str(), argv);
        std::fprintf(stderr, "quadfix: datum conversions: %s: %s\n", p.c_str(),
                     std::strerror(errno));
        return cannot_run;
    }
    std::fprintf(
        stderr,
        "quadfix: datum conversions need %s, which is not installed (looked for %s and %s)\n",
        program_name, places[0].c_str(), places[1].c_str());
    return cannot_run;
}
