#include <string>

#include "core/configuration.h"
#include "core/control.h"
#include "core/line_input.h"
#include "core/number_text.h"
#include "core/status_line.h"
#include "identify/rin_lookup.h"
#include "output/format_dialog.h"
#include "output/help_viewer.h"
#include "output/prompts.h"
#include "output/router.h"
#include "paf/loaders.h"
#include "paf/text.h"
#include "reports/ahnentafel_lines.h"
#include "reports/family_reports.h"
#include "reports/report_restart.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"

namespace {

constexpr const char* REPORT_TITLE = " Ahnentafel";
constexpr int NOTICE_FIRST = 51, NOTICE_MIDDLE = 55, NOTICE_REST = 56, NOTICE_LAST = 64;
constexpr int INTRO_FIRST = 65, INTRO_LAST = 70, INTRO_FORMATS = 71, INTRO_PROMPT = 72;
constexpr int REPORT_HELP_PAGE = 4, LOOKUP_HELP_PAGE = 2;
constexpr int DEFAULT_GENERATIONS = 13, FEWEST_GENERATIONS = 2, MOST_GENERATIONS = 14;
constexpr const char* GENERATIONS_PROMPT =
    "How many generations shall we include (13 is maximum & default<Retrn>) ";
constexpr const char* NOTES_SUFFIX = "   with NOTES";
constexpr const char* FINISHED_TEXT = "      FINISHED!";
constexpr std::size_t GENERATION_RULE_LENGTH = 25;
constexpr const char* GENERATION_LABEL = "  GENERATION ";

// Shown once in a run, before the first Ahnentafel.
void showOneTimeNotice(ReportsContext& p) {
    ReportState& r = p.reports;
    if (r.ahnentafelNoticeShown) return;
    p.io.screen.clear();
    useInputColor(p);
    showNotice(p);
    showTextLines(p, NOTICE_FIRST, NOTICE_MIDDLE);
    writeLine(p);
    useTextColor(p);
    showTextLines(p, NOTICE_REST, NOTICE_LAST);
    p.io.bell.beep();
    p.out.reply = waitForKey(p);  // every key goes on
    clearStatusLine(p);
    r.ahnentafelNoticeShown = true;
}

void showIntroduction(ReportsContext& p) {
    const Settings& s = p.settings;
    p.io.screen.clear();
    writeLine(p);
    p.out.echoToScreen = 1;
    p.out.echoToPrinter = 1;
    showTextLines(p, INTRO_FIRST, INTRO_LAST);
    writeLine(p);
    p.out.reportKind = ReportKind::Ahnentafel;
    p.out.reportTitle = REPORT_TITLE;
    showTextLines(p, INTRO_FORMATS, INTRO_FORMATS);
    writeLine(p);
    showFormatSummary(p);
    showIncludeLine(p, s.includeRin, "RIN");
    showIncludeLine(p, s.includeBirthDate, "Date of Birth");
    showIncludeLine(p, s.includeDeathDate, "Date of Death");
    showIncludeLine(p, s.includeMarriageDate, "Date of Marriage");
    showIncludeLine(p, s.includeIdNumber, "ID NUM");
    showIncludeLine(p, s.includePlace, "Place data");
    showIncludeLine(p, s.notesMode, "NOTES");
    useTextColor(p);
    writeLine(p);
    showTextLines(p, INTRO_PROMPT, INTRO_PROMPT);
    useInputColor(p);
}

// Restart tells the caller to draw the introduction again, because the help page has taken over
// the screen; the count is not to be used in that case.
enum class GenerationsAnswer { Count, Restart };

// The generations prompt; asks again (beep) until the answer is a count of 2..14 or a choice.
GenerationsAnswer askGenerations(ReportsContext& p, int& generationCount) {
    for (;;) {
        writeText(p, GENERATIONS_PROMPT);
        const std::string answer = toUpperCase(textAnswer(askLine(p)));
        clearStatusLine(p);
        if (answer.empty()) {
            generationCount = DEFAULT_GENERATIONS;
            writeLine(p, printedNumber(generationCount));
            return GenerationsAnswer::Count;
        }
        if (answer == "F") requestRestartFromFormatDialog(p);
        if (answer == "Q") throw ReturnToTopMenu{};
        if (answer == "H") {
            showHelp(p, REPORT_HELP_PAGE);
            return GenerationsAnswer::Restart;
        }
        generationCount = numberAnswer(answer);
        if (generationCount >= FEWEST_GENERATIONS && generationCount <= MOST_GENERATIONS) {
            return GenerationsAnswer::Count;
        }
        p.io.bell.beep();
    }
}

// A full tree of g generations ends at number 2^g - 1: 3 generations give 1 to 7, and 13 give
// 8191. The result is held to LAST_ANCESTOR_NUMBER because it bounds the indexes used in
// ancestorRins.
int lastNumberOf(int generationCount) {
    const long last = (1L << generationCount) - 1;
    return last > LAST_ANCESTOR_NUMBER ? LAST_ANCESTOR_NUMBER : static_cast<int>(last);
}

// The RIN lookup until the user has a RIN to type; help brings the menu back. Returns how a RIN
// list shown on the way ended, which the report acts on once the RIN is typed.
StatusFlag lookUpStart(ReportsContext& p) {
    for (;;) {
        writeLine(p);
        const StartLookup lookup = rinLookupMenu(p);
        const StartChoice choice = lookup.choice;
        if (choice == StartChoice::Quit) throw ReturnToTopMenu{};
        if (choice == StartChoice::Formats) requestRestartFromFormatDialog(p);
        if (choice != StartChoice::Help) return lookup.listEnd;
        showHelp(p, LOOKUP_HELP_PAGE);
        p.io.screen.clear();
    }
}

void emitGenerationHeader(ReportsContext& p, int generationNumber) {
    const std::string rule(GENERATION_RULE_LENGTH, '=');
    emitText(p, "");
    emitText(p, rule + GENERATION_LABEL + numberText(generationNumber) + "  " + rule);
}

// Breadth-first over the numbers: the parents of number n become 2n and 2n + 1, so an
// ancestor reached by two lines of descent is listed under each of his numbers.
void walkAncestors(ReportsContext& p, int lastNumber) {
    auto& rins = p.reports.ancestorRins;
    for (int n = 1; n <= lastNumber; ++n) rins[n] = 0;
    if (p.settings.printerMode > 0) suppressScreenPaging(p);
    int generationNumber = 0;
    long nextGenerationStart = 1;
    rins[1] = static_cast<std::int16_t>(p.identify.startRin);
    for (int n = 1; n <= lastNumber; ++n) {
        if (rins[n] == 0) continue;
        if (n >= nextGenerationStart) {
            ++generationNumber;
            emitGenerationHeader(p, generationNumber);
            nextGenerationStart = 1L << generationNumber;
        }
        p.person.currentRin = rins[n];
        loadIndividual(p.paf());
        ++p.out.recordCount;
        const int parentsMrin = p.person.currentParentsMrin;
        emitAncestorLines(p, n);
        if (parentsMrin == 0 || 2L * n > lastNumber) continue;
        readMarriage(p.db, parentsMrin);
        // A parent link outside the individual file ends that branch.
        const int father = p.db.marriage.husbandRin, mother = p.db.marriage.wifeRin;
        rins[2 * n] = static_cast<std::int16_t>(isIndividual(p, father) ? father : 0);
        rins[2 * n + 1] = static_cast<std::int16_t>(isIndividual(p, mother) ? mother : 0);
    }
}

}  // namespace

void runAhnentafel(ReportsContext& p) {
    for (;;) {
        showOneTimeNotice(p);
        showIntroduction(p);
        int generationCount = 0;
        if (askGenerations(p, generationCount) == GenerationsAnswer::Restart) continue;
        const int lastNumber = lastNumberOf(generationCount);
        const StatusFlag listEnd = lookUpStart(p);
        askStartRin(p);
        if (listEnd != StatusFlag::None) continue;
        const std::string startPersonName = showRunningTitle(p, NOTES_SUFFIX);

        walkAncestors(p, lastNumber);

        ejectPrinterPage(p);
        showClosingTitle(p, startPersonName, FINISHED_TEXT);
        finalStop(p);
        throw ReturnToTopMenu{};
    }
}
