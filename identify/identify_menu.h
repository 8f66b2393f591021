#pragma once
// The Identify screen (top-menu item 4).
struct IdentifyContext;

void identifyMenu(IdentifyContext& p);  // never returns
