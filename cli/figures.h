// The figures the command line prints: as the worksheet shows them, or with
// more decimals, or as decimal degrees signed as GIS tools write them.
#pragma once

#include <string>

namespace cli {

// Centimetres with 2 + `decimals` decimals, no leading blank.
std::string cm_figure(double cm, int decimals);

// Degrees, minutes and seconds as the worksheet shows them, without its
// leading blanks; with `decimals` > 0, the seconds carry that many decimals.
// Empty when the whole degrees do not fit the worksheet's text.
std::string dms_figure(double degrees, int decimals);

// Decimal degrees with 6 + `decimals` decimals.
std::string degrees_figure(double degrees, int decimals);

}  // namespace cli
