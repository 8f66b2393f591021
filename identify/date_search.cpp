#include "identify/date_search.h"

#include "core/line_input.h"
#include "core/status_line.h"
#include "identify/dialog_output.h"
#include "identify/match_action_menu.h"
#include "output/line_formats.h"
#include "output/prompts.h"
#include "output/report_headers.h"
#include "output/router.h"
#include "paf/loaders.h"

namespace {

constexpr std::size_t YEAR_LENGTH = 4, MONTH_LENGTH = 2, DAY_LENGTH = 2;
constexpr const char* ANY_YEAR = "0000";
constexpr const char* ANY_MONTH_OR_DAY = "00";
constexpr int FIRST_FULL_YEAR = 1000, LAST_FULL_YEAR = 9999;
constexpr int LAST_MONTH = 12, LAST_DAY = 31;
constexpr const char* ANY_PART_SHOWN = "*";
constexpr int END_MESSAGE_SECONDS = 2;
// dateKindLabel by identifyDateKind 1..3.
constexpr const char* DATE_KIND_LABELS[] = {"", "DOB", "DOD", "DOB or DOD"};

// One part of the date. A value of 0 means that any will do, and shown is the text for the status
// line and the title, "*" in that case.
struct WantedDate {
    int value = 0;
    std::string shown;
};

// Asks the date kind; false when the user quits the date search.
bool askDateKind(IdentifyContext& p) {
    for (;;) {
        useTextColor(p);
        printLine(p, " Do you want to find individuals by:");
        printLine(p, "   1  Date-of-birth (DOB)");
        printLine(p, "   2  Date-of-death (DOD)");
        printLine(p, "   3  Both");
        printLine(p, "   0  Quit date search");
        useInputColor(p);
        printText(p, "INPUT  0  1  2  or 3: ");
        readKeyEcho(p);
        if (p.out.reply == Answer::Zero) return false;
        const int kind = digitOf(p.out.reply);
        if (kind < DATES_BIRTH || kind > DATES_BOTH) {
            p.io.bell.beep();
            continue;
        }
        p.identify.identifyDateKind = kind;
        p.identify.dateKindLabel = DATE_KIND_LABELS[kind];
        return true;
    }
}

// A part of the wanted date: its exact length, the "any" entry and the allowed range.
// Returns false when the answer is refused.
bool askDatePart(IdentifyContext& p, const char* prompt, std::size_t length, const char* anyEntry,
                 int lowest, int highest, WantedDate& part) {
    printText(p, prompt);
    const std::string answer = textAnswer(askLine(p));
    if (answer.size() != length) return false;
    if (answer == anyEntry) {
        part = {0, ANY_PART_SHOWN};
        return true;
    }
    const int value = numberAnswer(answer);
    if (value < lowest || value > highest) return false;
    part = {value, answer};
    return true;
}

// Steps of the dialog up to the wanted date; false when the user quits.
bool askWantedDate(IdentifyContext& p, WantedDate& year, WantedDate& month, WantedDate& day) {
    for (;;) {
        useTextColor(p);
        printLine(p);
        printLine(p, "You may identify individuals by date-of-birth or date-of-death or both :");
        printLine(p);
        if (!askDateKind(p)) return false;
        printLine(p, "You may date search on Year and/or Month and/or Day");
        printLine(p);
        useInputColor(p);
        // A refused year restarts the whole dialog, a refused month or day only its question.
        if (!askDatePart(p, "If you want to search on Year enter (YYYY) number (0000 if not) ",
                         YEAR_LENGTH, ANY_YEAR, FIRST_FULL_YEAR, LAST_FULL_YEAR, year)) {
            p.io.bell.beep();
            continue;
        }
        while (!askDatePart(p, "If you want to search on Month enter (MM) number (00 if not) ",
                            MONTH_LENGTH, ANY_MONTH_OR_DAY, 1, LAST_MONTH, month)) {
            p.io.bell.beep();
        }
        while (!askDatePart(p, "If you want to search on Day enter (DD) number (00 if not) ",
                            DAY_LENGTH, ANY_MONTH_OR_DAY, 1, LAST_DAY, day)) {
            p.io.bell.beep();
        }
        return true;
    }
}

// The second date, christening or burial, counts only when the first has no text at all. A first
// date that lacks some parts is still the one used.
CandidateDate candidateOf(const std::string& text, const EventDateParts& parts,
                          const std::string& altText, const EventDateParts& altParts) {
    if (!text.empty()) return {parts.year, parts.month, parts.day};
    if (!altText.empty()) return {altParts.year, altParts.month, altParts.day};
    return {};
}

bool stopped(const IdentifyContext& p) {
    return p.identify.searchReply == Answer::Quit;
}

// Scans every individual; false when the user stopped the search.
bool scanIndividuals(IdentifyContext& p) {
    IdentifyState& s = p.identify;
    CurrentIndividual& c = p.person;
    const int lastRin = p.db.individualCount;
    for (int rin = 1; rin <= lastRin; ++rin) {
        s.searchReply = Answer::None;
        c.currentRin = rin;
        loadIndividual(p.paf());
        const bool birth = s.identifyDateKind != DATES_DEATH;
        const bool death = s.identifyDateKind != DATES_BIRTH;
        if (birth) {
            dateMatches(p, candidateOf(c.birthText, c.birth, c.christeningText, c.christening));
            if (stopped(p)) return false;
        }
        if (death) {
            dateMatches(p, candidateOf(c.deathText, c.death, c.burialText, c.burial));
            if (stopped(p)) return false;
        }
    }
    return true;
}

}  // namespace

void dateSearch(IdentifyContext& p) {
    IdentifyState& s = p.identify;
    WantedDate year, month, day;
    if (!askWantedDate(p, year, month, day)) return;
    s.wantedYear = year.value;
    s.wantedMonth = month.value;
    s.wantedDay = day.value;
    s.locatingText = "Locating " + s.dateKindLabel + " Year=" + year.shown +
                     " Month=" + month.shown + " Day=" + day.shown;
    p.display.statusText = s.locatingText;
    showStatusBlinking(p);

    p.out.reportTitle = "Identify-" + s.dateKindLabel + "-( Year= " + year.shown +
                        " Month=" + month.shown + " Day=" + day.shown + ")";
    writeReportHeader(p);
    useTextColor(p);
    p.out.outputLine = s.locatingText;
    emitLine(p);
    printLine(p);

    if (!scanIndividuals(p)) return;
    p.display.statusText = "End of search!";
    showStatusAlert(p);
    p.io.clock.wait(END_MESSAGE_SECONDS);
    clearStatusLine(p);
    p.out.reply = waitForKey(p);
}

void dateMatches(IdentifyContext& p, CandidateDate candidate) {
    IdentifyState& s = p.identify;
    if (s.wantedYear == 0) candidate.year = 0;
    if (s.wantedMonth == 0) candidate.month = 0;
    if (s.wantedDay == 0) candidate.day = 0;
    if (candidate.year == s.wantedYear && candidate.month == s.wantedMonth &&
        candidate.day == s.wantedDay) {
        p.display.statusText = "Found match ";
        showStatus(p);
        emitIdentifyLine(p, p.identify.identifyDateKind);
        matchActionMenu(p);
    }
    const Answer reply = s.searchReply;
    if (reply == Answer::Quit || reply == Answer::Zero || reply == Answer::Escape) return;
    p.display.statusText = s.locatingText;
    showStatusBlinking(p);
}
