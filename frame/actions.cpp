#include "frame/actions.h"

#include "frame/program.h"
#include "frame/top_level.h"
#include "identify/identify_menu.h"
#include "output/help_viewer.h"
#include "output/output_options.h"
#include "reports/family_reports.h"
#include "reports/report_restart.h"
#include "select/select_menu.h"
#include "select/select_sort_run.h"

namespace {
constexpr int TOP_MENU_HELP_PAGE = 1;
}

void runAction(Program& p, int menuChoice) {
    switch (menuChoice) {
        case 1:
            return runAhnentafel(p);
        case 2:
            return runChildrenReport(p);
        case 3:
            return runRootsReport(p);
        case 5:
            return runParentsReport(p);
        case 4:
            return identifyMenu(p);
        case 6:
            return runFormatDialogAndRestart(p);
        case 7:
            return selectMenu(p);
        case 8:
            // Go came back: the Select/Sort pending is run.
            runOutputOptions(p);
            return selectSortRun(p);
        case 9:
            return showHelp(p, TOP_MENU_HELP_PAGE);
        default:
            return quitProgram(p);
    }
}
