/*
 * Holds two fixed texts as constant character arrays: the short command summary and the full help.
 * Neither is built at run time, so the map list, the ranges and the sample results are plain words
 * that must be changed by hand when the calculations change. Including the header matters here,
 * because its extern declarations give these const arrays external linkage.
 */
#include "cli/usage.h"

namespace cli {

// Adjacent literals join into one string, so each line has to carry its own newline.
const char usage_text[] =
    "usage: quadfix                        (the worksheet, on a terminal)\n"
    "       quadfix plot [--map N] [--tick] SE_LAT SE_LNG LAT LNG\n"
    "       quadfix find [--map N] [--tick] SE_LAT SE_LNG OVER UP\n"
    "       quadfix size [--map N] SE_LAT SE_LNG\n"
    "       quadfix --help | --version\n";

const char help_text[] =
    "QUADFIX finds or plots a geographic point on a paper topographic map.\n"
    "\n"
    "With no arguments it runs the worksheet on a terminal of at least 80x25.\n"
    "The commands compute the same figures for one site, or for a CSV list of sites:\n"
    "\n"
    "  plot   UP then OVER, in cm, to measure from the SE corner to LAT LNG\n"
    "  find   the latitude and longitude, in degrees minutes seconds, of the point\n"
    "         measured OVER cm west and UP cm north of the SE corner\n"
    "  size   the width and height, in cm, of the whole map with its SE corner there\n"
    "\n"
    "  --map N   the map type, 1 to 7 (default 1):\n"
    "            1  7.5' x 7.5'  1:24,000    5  60' x 30'      1:100,000\n"
    "            2  7.5' x 7.5'  1:25,000    6  2 x 1 degrees  1:250,000\n"
    "            3  15' x 15'    1:62,500    7  7.5' x 7.5'    1:20,000\n"
    "            4  52.5' x 30'  1:150,000\n"
    "  --tick    measure from the SE corner of the tick quadrant, not of the map\n"
    "\n"
    "Latitudes are north and longitudes west, typed as decimal degrees (34.125),\n"
    "DDMM (1230), DDMMSS (340730) or \"DD MM SS\" in one argument (\"34 07 30\").\n"
    "OVER takes 0 to 99.9 cm (on a map wider than that, up to its south edge's\n"
    "width), UP 0 to 99.99 cm.\n"
    "\n"
    "With no values after the options, the command reads CSV rows of the same\n"
    "fields from standard input and writes each back with its results and an\n"
    "error column added; a first row without numbers is a header.\n"
    "\n"
    "Examples:\n"
    "  quadfix plot 340730 1181500 341000 1181930      prints 19.26 28.82\n"
    "  quadfix find 340730 1181500 28.82 19.26         prints 34 10 00 118 19 30\n"
    "  quadfix size --map 3 \"34 00 00\" 118             prints 36.90 44.37\n"
    "  quadfix plot --tick < sites.csv > distances.csv\n"
    "\n"
    "Exit status: 0 every figure computed, 1 a site not on the map or with no\n"
    "figure, or a CSV row that failed, 2 a usage error. See quadfix(1).\n";

}  // namespace cli
