#pragma once
// The Select/Sort dialogs (top-menu item 7); they lead to the output options.
struct Program;

void selectMenu(Program& p);  // never returns
