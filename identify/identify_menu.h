#pragma once
// The Identify screen (top-menu item 4).
struct IdentifyContext;

// Ends at the top menu, or returns once the notes-only output options came back with Go.
void identifyMenu(IdentifyContext& p);
