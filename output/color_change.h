#pragma once
// The colour dialog of the output options: the three screen colours, typed as numbers.
struct OutputContext;

// Asks until the answer is three sound colours, then sets them (they are stored at goodbye).
void changeColors(OutputContext& p);
