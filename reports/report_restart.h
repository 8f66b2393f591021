#pragma once
// Format outputs as the reports and the top menu open it: the report it was opened from then
// starts again.
#include "core/report_kind.h"

struct ReportsContext;

// Top-menu item 6: runs the Format outputs dialog, then starts the report it returns
// (Identify too); ends at the top menu.
[[noreturn]] void runFormatDialogAndRestart(ReportsContext& p);
// Format outputs opened from within a report: runs the dialog, then hands the top-level loop
// a request to start the report it returns (RestartReport), or goes back to the top menu.
// The report that opened it is left, never resumed.
[[noreturn]] void requestRestartFromFormatDialog(ReportsContext& p);
// Starts the report of a restart request; returns at once for a kind that is no report.
void restartReport(ReportsContext& p, ReportKind reportKind);
