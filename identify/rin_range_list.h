#pragma once
// The RIN-range list: Identify lines, notes only, or the plain list of a family report lookup,
// by the running reportTitle. statusFlag: Abandon after "Q", ToFormats after "0" or
// "O", else None.
struct IdentifyContext;

void rinRangeList(IdentifyContext& p);
