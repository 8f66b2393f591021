#include "identify/rin_lookup.h"

#include <optional>

#include "core/configuration.h"
#include "core/control.h"
#include "core/line_input.h"
#include "core/number_text.h"
#include "identify/dialog_output.h"
#include "identify/name_search.h"
#include "identify/rin_range_list.h"
#include "output/line_formats.h"
#include "output/prompts.h"
#include "output/report_headers.h"
#include "paf/loaders.h"

namespace {

constexpr int MENU_FIRST = 73, MENU_LAST = 78;
std::optional<StartChoice> choiceOf(Answer key) {
    struct KeyChoice {
        Answer key;
        StartChoice choice;
    };
    static constexpr KeyChoice CHOICES[] = {
        {Answer::Zero, StartChoice::Quit},      {Answer::Quit, StartChoice::Quit},
        {Answer::Escape, StartChoice::Quit},    {keyAnswer('1'), StartChoice::Known},
        {keyAnswer('K'), StartChoice::Known},   {keyAnswer('B'), StartChoice::Known},
        {keyAnswer('2'), StartChoice::List},    {keyAnswer('L'), StartChoice::List},
        {keyAnswer('3'), StartChoice::Search},  {keyAnswer('S'), StartChoice::Search},
        {keyAnswer('4'), StartChoice::Formats}, {keyAnswer('F'), StartChoice::Formats},
        {keyAnswer('5'), StartChoice::Help},    {Answer::Help, StartChoice::Help},
    };
    for (const KeyChoice& c : CHOICES) {
        if (key == c.key) return c.choice;
    }
    return std::nullopt;
}

// The one line that shows the individual to be confirmed.
void showCandidate(IdentifyContext& p) {
    const CurrentIndividual& c = p.person;
    std::string line = printedNumber(c.currentRin) + " " + c.currentName + " ";
    if (!c.birthText.empty()) {
        line += c.birthText;
    } else if (!c.christeningText.empty()) {
        line += std::string(" ") + CHRISTENING_TAG + " " + c.christeningText;
    }
    printLine(p, line);
}

}  // namespace

StartLookup rinLookupMenu(IdentifyContext& p) {
    for (;;) {
        useTextColor(p);
        printLine(p);
        printLine(p, p.out.reportTitle + " requires the input of a RIN");
        showTextLines(p, MENU_FIRST, MENU_LAST);
        useInputColor(p);
        printText(p, " Enter number/letter choice: ");
        readKeyEcho(p);
        const std::optional<StartChoice> chosen = choiceOf(p.out.reply);
        if (!chosen) {
            p.io.bell.beep();
            continue;
        }
        const StartChoice choice = *chosen;
        p.identify.startChoice = choice;
        StatusFlag listEnd = StatusFlag::None;
        if (choice == StartChoice::List) {
            listEnd = rinRangeList(p);
        } else if (choice == StartChoice::Search) {
            printLine(p);
            printLine(p, "You may find the RIN by locating a name search string.");
            nameSearch(p);
        }
        return {choice, listEnd};
    }
}

int askStartRin(IdentifyContext& p) {
    for (;;) {
        printLine(p);
        useInputColor(p);
        printText(p, "Enter the starting RIN for " + p.out.reportTitle + " (0 to Quit): ");
        const int rin = numberAnswer(askLine(p));
        useTextColor(p);
        if (rin == 0) throw ReturnToTopMenu{};
        // Only RINs of the individual file are read.
        if (rin < 1 || rin > p.db.individualCount) {
            p.io.bell.beep();
            continue;
        }
        p.person.currentRin = rin;
        loadIndividual(p.paf());
        showCandidate(p);

        useInputColor(p);
        printText(p, "Is this the individual you want (Y or n)? ");
        readKey(p);
        const bool accepted = p.out.reply == Answer::Yes || p.out.reply == Answer::Enter;
        printLine(p, accepted ? "Y" : "N");
        if (!accepted) continue;

        p.io.screen.clear();
        printLine(p);
        p.out.subjectName = p.person.currentName;
        writeReportHeader(p);
        p.identify.startRin = rin;
        return rin;
    }
}
