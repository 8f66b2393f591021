#include "reports/report_restart.h"

#include "core/control.h"
#include "identify/identify_menu.h"
#include "output/format_dialog.h"
#include "reports/family_reports.h"
#include "reports/reports_context.h"

void runFormatDialogAndRestart(ReportsContext& p) {
    restartReport(p, runFormatDialog(p));
    throw ReturnToTopMenu{};
}

void requestRestartFromFormatDialog(ReportsContext& p) {
    throw RestartReport{runFormatDialog(p)};
}

void restartReport(ReportsContext& p, int reportKind) {
    switch (reportKind) {
        case REPORT_KIND_AHNENTAFEL:
            return runAhnentafel(p);
        case REPORT_KIND_CHILDREN:
            return runChildrenReport(p);
        case REPORT_KIND_ROOTS:
            return runRootsReport(p);
        case REPORT_KIND_PARENTS:
            return runParentsReport(p);
        case REPORT_KIND_IDENTIFY:
            return identifyMenu(p);
        default:
            return;
    }
}
