#pragma once
// The Format outputs dialog and the format summary the reports print.
#include <string>

struct Program;

enum class IncludeAnswer { Keep, Stop, Yes, No };

// Returns the kind of the report it was opened from (Ahnentafel to Parents, Identify among
// them), which the caller starts again; opened from anywhere else it goes back to the top menu.
int runFormatDialog(Program& p);
IncludeAnswer askInclude(Program& p, const std::string& label, int current);
void showFormatSummary(Program& p);
void showIncludeLine(Program& p, int flag, const std::string& label);
