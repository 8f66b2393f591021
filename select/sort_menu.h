#pragma once
// The Sort screen: the sort key, then the output options.
struct SelectContext;

// Returns when the Select screen is to be shown again (a dialog was left with "Q", or the user
// chose 0, Q or Esc here); after a sort key has been chosen it enters the output options.
void sortMenu(SelectContext& p);
