#pragma once
// The Format outputs dialog and the format summary the reports print.
#include <string>

#include "core/report_kind.h"

struct OutputContext;

enum class IncludeAnswer { Keep, Stop, Yes, No };

// Returns the kind of the report it was opened from (Ahnentafel to Parents, Identify among
// them), which the caller starts again; opened from anywhere else it goes back to the top menu.
ReportKind runFormatDialog(OutputContext& p);
IncludeAnswer askInclude(OutputContext& p, const std::string& label, int current);
void showFormatSummary(OutputContext& p);
void showIncludeLine(OutputContext& p, int flag, const std::string& label);
