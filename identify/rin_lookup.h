#pragma once
// How a family report obtains its starting individual.
#include "core/status_flag.h"
#include "identify/start_choice.h"

struct IdentifyContext;

// What the RIN-lookup menu comes back with: the choice, and after a RIN list how the list
// ended (see rinRangeList).
struct StartLookup {
    StartChoice choice = StartChoice::Quit;
    StatusFlag listEnd = StatusFlag::None;
};

// The RIN-lookup menu; sets startChoice and returns once a choice is made, after the RIN list
// or the name search it asks for has run.
StartLookup rinLookupMenu(IdentifyContext& p);
// The starting-RIN prompt; returns startRin once the user has confirmed the individual, always
// within 1..individualCount, with the individual loaded, subjectName set and the report header
// written. Entry 0 leaves for the top menu (ReturnToTopMenu) instead of returning.
int askStartRin(IdentifyContext& p);
