#pragma once
// The Sort screen: the sort key, then the output options.
struct SelectContext;

// Returns when the Select screen is to be shown again (the user chose 0, Q or Esc here); after a
// sort key has been chosen it enters the output options.
void sortMenu(SelectContext& p);
