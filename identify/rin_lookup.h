#pragma once
// How a family report obtains its starting individual.
struct IdentifyContext;

// The RIN-lookup menu; returns startChoice (0 quit, 1 RIN known, 2 RIN list shown, 3 name
// search run, 4 Format outputs, 5 help).
int rinLookupMenu(IdentifyContext& p);
// The starting-RIN prompt; returns startRin once the user has confirmed the individual, always
// within 1..individualCount, with the individual loaded, subjectName set and the report header
// written. Entry 0 leaves for the top menu (ReturnToTopMenu) instead of returning.
int askStartRin(IdentifyContext& p);
