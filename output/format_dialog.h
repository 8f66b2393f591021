#pragma once
// The Format outputs dialog and the format summary the reports print.
#include <string>

struct Program;

enum class IncludeAnswer { Keep, Stop, Yes, No };

void runFormatDialog(Program& p);  // never returns
IncludeAnswer askInclude(Program& p, const std::string& label, int current);
void showFormatSummary(Program& p);
void showIncludeLine(Program& p, int flag, const std::string& label);
