#pragma once
// Format outputs as the reports and the top menu open it: the report it was opened from then
// starts again.
struct ReportsContext;

// Runs the Format outputs dialog, then the report it returns (Identify too); ends at the top
// menu.
[[noreturn]] void runFormatDialogAndRestart(ReportsContext& p);
