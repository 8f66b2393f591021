#pragma once
// The RIN-range list: Identify lines, notes only, or the plain list of a family report lookup,
// by the running reportTitle.
#include "core/status_flag.h"

struct IdentifyContext;

// Returns how the list ended: Abandon after "Q" at its start question, ToFormats after "0" or
// "O", else None.
StatusFlag rinRangeList(IdentifyContext& p);
