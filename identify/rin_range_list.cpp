#include "identify/rin_range_list.h"

#include "core/line_input.h"
#include "core/number_text.h"
#include "core/status_line.h"
#include "identify/dialog_output.h"
#include "output/line_formats.h"
#include "output/notes_printer.h"
#include "output/pager.h"
#include "output/report_headers.h"
#include "output/router.h"
#include "paf/database.h"
#include "paf/loaders.h"
#include "paf/records.h"
#include "paf/text.h"

namespace {

constexpr const char* NOTES_TITLE = "Notes";
constexpr const char* IDENTIFY_TITLE = "Identify";
constexpr const char* RIN_LIST_TITLE = "Identify-RIN L";

bool titleStartsWith(const IdentifyContext& p, const std::string& head) {
    return p.out.reportTitle.compare(0, head.size(), head) == 0;
}

// The start question: None once a start RIN is set, else how the user left ("Q", "0" or "O").
StatusFlag askFirstRin(IdentifyContext& p) {
    for (;;) {
        useInputColor(p);
        printText(p, "Which RIN do you want to start at ");
        const std::string answer = toUpperCase(textAnswer(askLine(p)));
        if (answer == "Q") return StatusFlag::Abandon;
        if (answer == "0" || answer == "O") return StatusFlag::ToFormats;
        clearStatusLine(p);
        const int first = answer.empty() ? 1 : numberAnswer(answer);
        // Only RINs of the individual file can start the list.
        if (first < 1 || first > p.db.individualCount) {
            p.io.bell.beep();
            continue;
        }
        p.identify.rangeFirstRin = first;
        return StatusFlag::None;
    }
}

// Both questions until the range holds at least two RINs of the file; as askFirstRin.
StatusFlag askRange(IdentifyContext& p) {
    IdentifyState& s = p.identify;
    for (;;) {
        const StatusFlag left = askFirstRin(p);
        if (left != StatusFlag::None) return left;
        useTextColor(p);
        printLine(p, p.out.reportTitle);
        printText(p, "Your starting RIN is " + printedNumber(s.rangeFirstRin));
        printLine(p);
        printLine(p);
        useInputColor(p);
        printText(p, "Which RIN do you want to end at ");
        const std::string answer = textAnswer(askLine(p));
        s.rangeLastRin = answer.empty() ? p.db.individualCount : numberAnswer(answer);
        if (s.rangeLastRin <= p.db.individualCount && s.rangeLastRin > s.rangeFirstRin) {
            return StatusFlag::None;
        }
        p.io.bell.beep();
    }
}

void writeTitles(IdentifyContext& p) {
    const IdentifyState& s = p.identify;
    if (titleStartsWith(p, NOTES_TITLE)) {
        p.out.reportTitle +=
            " for RIN " + numberText(s.rangeFirstRin) + " to RIN " + numberText(s.rangeLastRin);
        writeReportHeader(p);
    } else if (titleStartsWith(p, IDENTIFY_TITLE)) {
        writeReportHeader(p);
    }
    if (titleStartsWith(p, RIN_LIST_TITLE)) {
        p.display.statusText = p.out.reportTitle + "  RIN " + numberText(s.rangeFirstRin) +
                               " to RIN " + numberText(s.rangeLastRin);
        showStatusBlinking(p);
    }
}

// The family-report lookup list: the screen only, to help the user pick a RIN.
void showLookupLine(IdentifyContext& p) {
    const CurrentIndividual& c = p.person;
    std::string line = printedNumber(c.currentRin) + " " + c.currentName + " ";
    if (!c.birthText.empty()) {
        line += c.birthText;
    } else if (!c.christeningText.empty()) {
        line += std::string(" ") + CHRISTENING_TAG + c.christeningText;
    }
    printLine(p, line);
}

// True when the record of the RIN was not wholly in INDIV2.DAT: the read reached the end of
// a file shorter than its header says.
bool readPastEnd(const IdentifyContext& p, int rin) {
    return p.db.individualFile.recordView(rin + 1).size() <
           static_cast<std::size_t>(INDIVIDUAL_RECORD_LENGTH);
}

void showNotesOf(IdentifyContext& p, int rin) {
    p.out.outputLine = "RIN " + numberText(rin);
    emitLine(p);
    printNotes(p, p.db.individual.notesRef, p.out.screenLine, p.out.printerLine);
    emitBlankLine(p);
}

}  // namespace

StatusFlag rinRangeList(IdentifyContext& p) {
    // The list's own stops say MORE, whatever the last report's stop said.
    p.out.statusFlag = StatusFlag::None;
    useTextColor(p);
    printLine(p);
    printLine(p, "First we will select a range of RINs to check.");
    printLine(p, "There are " + printedNumber(p.db.individualCount) +
                     " people (RINs) in the individual file.");
    if (const StatusFlag left = askRange(p); left != StatusFlag::None) return left;

    printLine(p);
    suppressScreenPaging(p);
    useTextColor(p);
    writeTitles(p);

    const IdentifyState& s = p.identify;
    for (int rin = s.rangeFirstRin; rin <= s.rangeLastRin; ++rin) {
        if (p.out.screenLine > PAGER_LINES) {
            pageScreen(p, p.out.recordCount, p.out.screenLine, p.out.screenPage);
            suppressScreenPaging(p);
        }
        if (p.out.reply == Answer::Quit) break;
        p.person.currentRin = rin;
        loadIndividual(p.paf());
        if (titleStartsWith(p, IDENTIFY_TITLE)) {
            emitIdentifyLine(p, p.identify.identifyDateKind);
        } else if (titleStartsWith(p, NOTES_TITLE)) {
            showNotesOf(p, rin);
        } else {
            showLookupLine(p);
        }
        if (readPastEnd(p, rin)) break;
    }
    return StatusFlag::None;
}
