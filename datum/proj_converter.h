// Datum conversions through PROJ: the best transformation of known accuracy
// that PROJ has for the point's place, never one of unknown accuracy and
// never one outside its area of use.
#pragma once

#include <memory>

#include "core/datum.h"

// A converter whose PROJ context and transformations are made at the first
// conversion asked of it.
std::unique_ptr<datum_converter> proj_datum_converter();
