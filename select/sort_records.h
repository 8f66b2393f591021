#pragma once
// Ordering the records of the sort store: the five sort keys and the iterative quicksort.
#include <string_view>

class SortStore;

// True when record a sorts before record b under sortKey (1..5), comparing unsigned bytes.
bool recordLess(std::string_view a, std::string_view b, int sortKey);
// Sorts records 0..recordTotal-1 in place, in their blocks.
void sortRecords(SortStore& store, int sortKey);
