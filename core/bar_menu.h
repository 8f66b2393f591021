#pragma once
// The key rule of the highlighted-bar menus (the top menu and the output-options menu).
#include <string>
#include <vector>

// The key rule shared by the bar menus: the code a key stands for in the lookup.
// Returns the code of the first character when it is 49 ("1") or more, else of the last.
int barMenuCode(const std::string& key);
