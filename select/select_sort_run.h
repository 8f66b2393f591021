#pragma once
// The Select/Sort run: selection pass, sort, list pass ("Go" in the output options).
#include "core/status_flag.h"

class SortStore;
struct SelectContext;

// Ends at the top menu.
[[noreturn]] void selectSortRun(SelectContext& p);

// Sizes the store from the free memory, then selects, sorts and lists. Returns the sort error
// (0, or 3 / 8 before anything is selected); count and flag as for the list pass.
int sortRun(SelectContext& p, SortStore& store, int recordLength, int& count, StatusFlag& flag);
