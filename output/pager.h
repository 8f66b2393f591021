#pragma once
// The screen pager with its 8-page history.
#include <string>

struct Program;

void pageScreen(Program& p, int count, int& line, int& page, std::string& key);
void showStoredPage(Program& p);
