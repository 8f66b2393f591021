#pragma once
// The Identify screen (top-menu item 4).
struct Program;

void identifyMenu(Program& p);  // never returns
