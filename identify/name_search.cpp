#include "identify/name_search.h"

#include "core/configuration.h"
#include "core/line_input.h"
#include "core/status_line.h"
#include "identify/dialog_output.h"
#include "identify/match_action_menu.h"
#include "output/line_formats.h"
#include "output/prompts.h"
#include "output/report_headers.h"
#include "paf/loaders.h"
#include "paf/text.h"

namespace {

constexpr int HELP_FIRST = 106;
constexpr int HELP_MIDDLE_FIRST = 107, HELP_MIDDLE_LAST = 108;
constexpr const char* IDENTIFY_NAME_TITLE = "Identify-Name";
constexpr std::size_t IDENTIFY_NAME_LENGTH = 13;
constexpr const char* QUIT_ANSWER = "Q";
constexpr Answer ANOTHER_STRING = keyAnswer('A');
constexpr const char* NAME_PATTERN_SURNAME = "Surname";
constexpr const char* NAME_PATTERN_GIVEN = "GivenName1 GivenName2 GivenName3";
constexpr const char* EXAMPLE_SURNAME = "Fenwright";
constexpr const char* EXAMPLE_GIVEN = "Ada Marie";
constexpr int NOT_FOUND_SECONDS = 2;

enum class ScanEnd { Stop, AnotherString, LastRin };

// A name as the display name has it: surname first, or the given names first.
std::string inDisplayOrder(const IdentifyContext& p, const std::string& surname,
                           const std::string& given) {
    return p.settings.surnameFirst ? surname + " " + given : given + " " + surname;
}

void showHelpText(IdentifyContext& p) {
    useTextColor(p);
    showTextLines(p, HELP_FIRST, HELP_FIRST);
    printLine(p, "the <" + inDisplayOrder(p, NAME_PATTERN_SURNAME, NAME_PATTERN_GIVEN) +
                     "> string of all");
    showTextLines(p, HELP_MIDDLE_FIRST, HELP_MIDDLE_LAST);
    printLine(p, "to be in the name <" + inDisplayOrder(p, EXAMPLE_SURNAME, EXAMPLE_GIVEN) + ">.");
    printLine(p);
}

void showSearching(IdentifyContext& p) {
    p.display.statusText = " WAIT ...searching for " + p.identify.searchString;
    showStatusBlinking(p);
}

bool fromIdentifyMenu(const IdentifyContext& p) {
    return p.out.reportTitle.compare(0, IDENTIFY_NAME_LENGTH, IDENTIFY_NAME_TITLE) == 0;
}

bool stopsScan(Answer reply) {
    return reply == ANOTHER_STRING || reply == Answer::Quit || reply == Answer::Zero ||
           reply == Answer::Escape;
}

// The continue prompt of the family-report lookup.
void askToContinue(IdentifyContext& p) {
    useInputColor(p);
    printText(p, "(C)ontinue search same string, (A)nother string, or (Q)uit? ");
    readKey(p);
    if (p.out.reply == Answer::Enter) p.out.reply = Answer::Continue;
    printLine(p, keyText(p.out.reply));
    p.identify.searchReply = p.out.reply;
}

ScanEnd scanNames(IdentifyContext& p) {
    IdentifyState& s = p.identify;
    showSearching(p);
    const int lastRin = p.db.individualCount;
    for (int rin = 1; rin <= lastRin; ++rin) {
        p.person.currentRin = rin;
        loadIndividual(p.paf());
        upperCaseInPlace(p.person.currentName);
        const std::string& name = p.person.currentName;
        if (name.empty() || name.find(s.searchString) == std::string::npos) continue;

        p.display.statusText = " Found  " + s.searchString;
        showStatus(p);
        useTextColor(p);
        emitIdentifyLine(p, p.identify.identifyDateKind);
        if (fromIdentifyMenu(p)) {
            matchActionMenu(p);
        } else {
            askToContinue(p);
        }
        if (stopsScan(s.searchReply)) {
            return s.searchReply == ANOTHER_STRING ? ScanEnd::AnotherString : ScanEnd::Stop;
        }
        showSearching(p);
    }
    return ScanEnd::LastRin;
}

}  // namespace

void nameSearch(IdentifyContext& p) {
    IdentifyState& s = p.identify;
    for (;;) {
        showHelpText(p);
        useInputColor(p);
        printLine(p, "Enter the search string you want to use (Q to Quit): ");
        s.searchString = toUpperCase(textAnswer(askLine(p)));
        s.searchReply = Answer::None;
        if (s.searchString == QUIT_ANSWER) return;

        if (p.out.reportTitle == IDENTIFY_NAME_TITLE) {
            p.out.reportTitle += "( " + s.searchString + " )";
            writeReportHeader(p);
        }
        switch (scanNames(p)) {
            case ScanEnd::Stop:
                clearStatusLine(p);
                return;
            case ScanEnd::AnotherString:
                clearStatusLine(p);
                break;
            case ScanEnd::LastRin:
                p.display.statusText = " <" + s.searchString + "> NOT FOUND! ";
                showStatusAlert(p);
                p.io.clock.wait(NOT_FOUND_SECONDS);
                clearStatusLine(p);
                break;
        }
    }
}
