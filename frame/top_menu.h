#pragma once
// The top menu: its picture, the highlighted bar and the key table.
struct Program;

// Shows the menu and returns the number of the action chosen.
int topMenu(Program& p);
