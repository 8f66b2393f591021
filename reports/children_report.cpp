#include <string>

#include "core/configuration.h"
#include "core/control.h"
#include "core/number_text.h"
#include "core/status_line.h"
#include "identify/rin_lookup.h"
#include "output/format_dialog.h"
#include "output/help_viewer.h"
#include "output/line_formats.h"
#include "output/prompts.h"
#include "output/router.h"
#include "paf/text.h"
#include "reports/children_tables.h"
#include "reports/family_reports.h"
#include "reports/report_restart.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"

namespace {

constexpr const char* REPORT_TITLE = " Children & grandchildren";
constexpr int INTRO_FIRST = 109, INTRO_LAST = 110;
constexpr int LOOKUP_HELP_PAGE = 4;
constexpr int SELECTED_NOTES = 1, ALL_NOTES = 2;
constexpr const char* NOTES_SUFFIX = " with NOTES";
constexpr const char* DONE_TEXT = " -DONE!";
constexpr const char* NOT_MARRIED = " was not married";
constexpr const char* SUBJECT_INDENT = "  ";
constexpr const char* FAMILY_INDENT = "      ";
constexpr const char* CHILD_INDENT = "        ";
// Lines that tell the reader a full table left the rest of the family out.
constexpr const char* FAMILIES_LEFT_OUT =
    "      ... more families than the report can hold were left out";
constexpr const char* CHILDREN_LEFT_OUT =
    "        ... more children than the report can hold were left out";
constexpr const char* GRANDCHILDREN_LEFT_OUT =
    "        ... more grandchildren than the report can hold were left out";

void showIntroduction(ReportsContext& p) {
    const Settings& s = p.settings;
    p.io.screen.clear();
    useTextColor(p);
    p.out.echoToScreen = 1;
    p.out.echoToPrinter = 1;
    showTextLines(p, INTRO_FIRST, INTRO_LAST);
    writeLine(p);
    showFormatSummary(p);
    showIncludeLine(p, s.includeBirthDate, "DOB");
    showIncludeLine(p, s.includeDeathDate, "DOD");
    showIncludeLine(p, s.includeRin, "RIN");
    showIncludeLine(p, s.includeMrin, "MRIN");
    showIncludeLine(p, s.includeMarriageDate, "DOM");
    if (s.notesMode == SELECTED_NOTES) writeLine(p, "    Selected notes will be printed.");
    if (s.notesMode == ALL_NOTES) writeLine(p, "    All notes will be printed.");
    p.out.reportKind = ReportKind::Children;
    p.out.reportTitle = REPORT_TITLE;
}

// The RIN lookup until the user has a RIN to type; returns how a RIN list shown on the way
// ended, which the report acts on once the RIN is typed.
StatusFlag lookUpStart(ReportsContext& p) {
    for (;;) {
        const StartLookup lookup = rinLookupMenu(p);
        if (lookup.listEnd == StatusFlag::ToFormats) requestRestartFromFormatDialog(p);
        const StartChoice choice = lookup.choice;
        if (choice == StartChoice::Quit) throw ReturnToTopMenu{};
        if (choice == StartChoice::Formats) requestRestartFromFormatDialog(p);
        if (choice != StartChoice::Help) return lookup.listEnd;
        showHelp(p, LOOKUP_HELP_PAGE);
        p.io.screen.clear();
    }
}

// Counts the person of a line and prints his or her notes.
void emitPersonLine(ReportsContext& p, const std::string& line, int rin) {
    emitText(p, line);
    ++p.out.recordCount;
    printNotesOf(p, rin);
}

void printTables(ReportsContext& p, const ChildrenTables& t, const std::string& subjectLine,
                 int subjectRin, char subjectSex, const std::string& startPersonName) {
    p.io.screen.clear();
    useTextColor(p);
    p.out.echoToScreen = 1;
    p.out.echoToPrinter = 1;
    suppressScreenPaging(p);
    emitText(p, std::string("The Children ") + (t.grandchildCount > 0 ? "and GrandChildren " : "") +
                    "of:");
    emitPersonLine(p, SUBJECT_INDENT + subjectLine, subjectRin);
    const char* partner = subjectSex == 'M' ? "his wife " : "her husband ";
    for (int f = 0; f < t.familyCount; ++f) {
        emitText(p, "");
        emitText(p, FAMILY_INDENT + std::string("And ") + partner + t.familyHeads[f]);
        emitText(p, FAMILY_INDENT + collapseBlanks(t.spouseLines[f]) + " are:");
        ++p.out.recordCount;
        for (int c = 0; c < t.childCounts[f]; ++c) {
            emitPersonLine(p, CHILD_INDENT + t.childLines[f][c], t.childRins[f][c]);
        }
        if (t.childrenLeftOut[f]) emitText(p, CHILDREN_LEFT_OUT);
    }
    if (t.familiesLeftOut) emitText(p, FAMILIES_LEFT_OUT);
    emitText(p, "");
    if (t.grandchildCount == 0) return;
    emitText(p, FAMILY_INDENT + std::string("And the ") + numberText(t.grandchildCount) +
                    " Grandchildren are:");
    for (int g = 0; g < t.grandchildCount; ++g) {
        emitText(p, CHILD_INDENT + t.grandchildLines[g]);
        ++p.out.recordCount;
        showStatusBlinking(p);
        printNotesOf(p, t.grandchildRins[g]);
    }
    if (t.grandchildrenLeftOut) emitText(p, GRANDCHILDREN_LEFT_OUT);
    showClosingTitle(p, startPersonName, DONE_TEXT);
}

}  // namespace

void runChildrenReport(ReportsContext& p) {
    for (;;) {
        showIntroduction(p);
        const StatusFlag listEnd = lookUpStart(p);
        askStartRin(p);
        if (listEnd != StatusFlag::None) continue;
        const std::string startPersonName = showRunningTitle(p, NOTES_SUFFIX);
        buildPersonLine(p);
        const std::string subjectLine = p.out.outputLine;
        p.out.outputLine.clear();
        const int subjectRin = p.person.currentRin;
        const char subjectSex = p.person.currentSex;
        const int ownMrin = p.person.currentMrin;
        if (ownMrin == 0) {
            writeLine(p, p.person.currentName + NOT_MARRIED);
            p.out.reply = waitForKey(p);
            continue;
        }

        const ChildrenTables tables = gatherChildren(p, ownMrin, subjectSex);
        printTables(p, tables, subjectLine, subjectRin, subjectSex, startPersonName);

        finalStop(p);
        ejectPrinterPage(p);
        throw ReturnToTopMenu{};
    }
}
