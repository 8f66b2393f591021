#pragma once
// What the loaders work on: the open database, the current individual and family blocks they
// fill, and the name style they build names in. A context refers to records its owner keeps.
#include "paf/current.h"
#include "paf/database.h"

// How names are built: each flag 0 or 1.
struct NameStyle {
    int surnameCaps = 0;   // 1: surnames in capitals
    int surnameFirst = 0;  // 1: the display name is the surname-first form
};

struct PafContext {
    PafDatabase& db;
    CurrentIndividual& person;
    CurrentFamily& family;
    NameStyle names;
};
