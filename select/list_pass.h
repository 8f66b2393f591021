#pragma once
// The list pass: the sorted records read back, each individual loaded again and listed with
// one further line per further marriage and, when notes are on, the notes.
#include "core/status_flag.h"

class SortStore;
struct SelectContext;

// count ends at the number of records listed; flag is NoMore after a complete list. A "Q" at a
// pager stop ends the list early, with reply left Quit.
void listPass(SelectContext& p, SortStore& store, int& count, StatusFlag& flag);
