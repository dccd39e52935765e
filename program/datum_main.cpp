// The command line with datum conversions through PROJ, run by quadfix for
// the commands that convert.
#include "cli/cli.h"
#include "datum/proj_converter.h"

int main(int argc, char** argv) {
    auto converter = proj_datum_converter();
    return cli::run_cli_on_standard_streams(argc, argv, converter.get());
}
