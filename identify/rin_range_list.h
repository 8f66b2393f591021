#pragma once
// The RIN-range list: Identify lines, notes only, or the plain list of a family report lookup,
// by the running reportTitle. statusFlag: -1 after "Q", 1 after "0" or "O", else 0.
struct IdentifyContext;

void rinRangeList(IdentifyContext& p);
