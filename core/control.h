#pragma once
// Control transfers of the program. An action never returns to its caller: it ends by going
// back to the top menu (also how a report abandoned with "Q" ends), or by quitting.
#include "core/report_kind.h"

// Caught by the main loop of returnToTopMenu: the top menu is shown again.
struct ReturnToTopMenu {};

// Also caught by that loop, which then starts the report of this kind without showing the top menu:
// how Format outputs restarts the report it was opened from.
struct RestartReport {
    ReportKind reportKind = ReportKind::None;
};

// Caught at the top of runProgram, which then runs quitProgram (closing the files first)
// or goodbye (nothing was opened yet).
struct QuitProgram {
    bool closeFiles = true;
};

// Ends the program at once, without the goodbye screen and without saving anything
// (KINSCOPE.CFN missing or invalid: status 1), or after the goodbye screen (status 0).
struct EndProgram {
    int status = 0;
};
