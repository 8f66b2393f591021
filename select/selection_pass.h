#pragma once
// The selection pass: every RIN of the RIN list is tested against the criterion, and a
// 79-character record of each selected individual goes to the sort store.
class SortStore;
struct SelectContext;

// Writes the progress ("." skipped, "+" selected), the summary and the "WAIT" line.
void selectionPass(SelectContext& p, SortStore& store);
