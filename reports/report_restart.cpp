#include "reports/report_restart.h"

#include "core/control.h"
#include "identify/identify_menu.h"
#include "output/format_dialog.h"
#include "reports/family_reports.h"
#include "reports/reports_context.h"

void runFormatDialogAndRestart(ReportsContext& p) {
    switch (runFormatDialog(p)) {
        case REPORT_KIND_AHNENTAFEL:
            runAhnentafel(p);
        case REPORT_KIND_CHILDREN:
            runChildrenReport(p);
        case REPORT_KIND_ROOTS:
            runRootsReport(p);
        case REPORT_KIND_PARENTS:
            runParentsReport(p);
        case REPORT_KIND_IDENTIFY:
            identifyMenu(p);
            break;
        default:
            break;
    }
    throw ReturnToTopMenu{};
}
