#include <string>

#include "core/configuration.h"
#include "core/control.h"
#include "core/status_line.h"
#include "identify/rin_lookup.h"
#include "output/format_dialog.h"
#include "output/help_viewer.h"
#include "output/prompts.h"
#include "paf/loaders.h"
#include "reports/family_reports.h"
#include "reports/parents_chart.h"
#include "reports/report_restart.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"

namespace {

constexpr const char* REPORT_TITLE = " Parents";
constexpr int INTRO_FIRST = 111, INTRO_LAST = 114;
constexpr int LOOKUP_HELP_PAGE = 5;
constexpr const char* SUBJECT_INDENT = "                             ";  // 29 blanks
constexpr const char* PARENTS_NOT_FOUND = " ---> Parents not found!!";
constexpr const char* GRANDPARENTS_NOT_FOUND = "--> Grandparents not found!!";

void showIntroduction(ReportsContext& p) {
    p.io.screen.clear();
    useTextColor(p);
    showTextLines(p, INTRO_FIRST, INTRO_LAST);
    writeLine(p);
    p.out.reportTitle = REPORT_TITLE;
    writeLine(p, p.out.reportTitle);
    showFormatSummary(p);
    p.out.reportKind = ReportKind::Parents;
    p.out.echoToScreen = 1;
    p.out.echoToPrinter = 1;
}

void lookUpStart(ReportsContext& p) {
    for (;;) {
        const StartLookup lookup = rinLookupMenu(p);
        if (lookup.listEnd == StatusFlag::Abandon) throw ReturnToTopMenu{};
        if (lookup.listEnd == StatusFlag::ToFormats) requestRestartFromFormatDialog(p);
        const StartChoice choice = lookup.choice;
        if (choice == StartChoice::Quit) throw ReturnToTopMenu{};
        if (choice == StartChoice::Formats) requestRestartFromFormatDialog(p);
        if (choice != StartChoice::Help) return;
        showHelp(p, LOOKUP_HELP_PAGE);
        p.io.screen.clear();
    }
}

// The parents of the individual `rin`, or an empty couple when none are recorded.
GrandparentCouple parentsOf(ReportsContext& p, int rin) {
    p.person.currentRin = rin;
    if (!loadParents(p.paf())) return {};
    return coupleOf(p.family);
}

// The chart of the subject just confirmed; the two messages go to the screen only.
void printChart(ReportsContext& p) {
    emitText(p, SUBJECT_INDENT + std::string("Parents of:"));
    emitText(p, SUBJECT_INDENT + p.person.currentName);
    emitText(p, " ");
    p.person.currentRin = p.identify.startRin;
    if (!loadParents(p.paf())) {
        writeLine(p, PARENTS_NOT_FOUND);
        return;
    }
    emitParentLines(p, coupleOf(p.family));

    const int savedMotherRin = p.family.motherRin;
    const GrandparentCouple paternal = parentsOf(p, p.family.fatherRin);
    const GrandparentCouple maternal = parentsOf(p, savedMotherRin);
    if (paternal.grandfather.name.empty() && maternal.grandfather.name.empty()) {
        writeLine(p, GRANDPARENTS_NOT_FOUND);
        return;
    }
    emitGrandparentLines(p, paternal, maternal);
}

}  // namespace

void runParentsReport(ReportsContext& p) {
    for (;;) {
        showIntroduction(p);
        lookUpStart(p);
        askStartRin(p);
        // The chart has no status text of its own: the format hint of the introduction, or a
        // name search's find, is over once the individual is chosen.
        clearStatusLine(p);
        printChart(p);
        // Every key, "Q" included, ends the chart.
        p.out.reply = waitForKey(p);
        ejectPrinterPage(p);
        throw ReturnToTopMenu{};
    }
}
