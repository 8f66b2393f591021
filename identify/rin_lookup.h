#pragma once
// How a family report obtains its starting individual.
#include "identify/start_choice.h"

struct IdentifyContext;

// The RIN-lookup menu; returns startChoice once a choice is made, after the RIN list or the
// name search it asks for has run.
StartChoice rinLookupMenu(IdentifyContext& p);
// The starting-RIN prompt; returns startRin once the user has confirmed the individual, always
// within 1..individualCount, with the individual loaded, subjectName set and the report header
// written. Entry 0 leaves for the top menu (ReturnToTopMenu) instead of returning.
int askStartRin(IdentifyContext& p);
