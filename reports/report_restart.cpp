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

void restartReport(ReportsContext& p, ReportKind reportKind) {
    switch (reportKind) {
        case ReportKind::Ahnentafel:
            return runAhnentafel(p);
        case ReportKind::Children:
            return runChildrenReport(p);
        case ReportKind::Roots:
            return runRootsReport(p);
        case ReportKind::Parents:
            return runParentsReport(p);
        case ReportKind::Identify:
            return identifyMenu(p);
        default:
            return;
    }
}
