#include "identify/identify_menu.h"

#include <iterator>

#include "core/configuration.h"
#include "core/control.h"
#include "core/status_line.h"
#include "identify/date_search.h"
#include "identify/dialog_output.h"
#include "identify/identify_by_rin.h"
#include "identify/name_search.h"
#include "identify/rin_range_list.h"
#include "output/format_dialog.h"
#include "output/help_viewer.h"
#include "output/output_options.h"
#include "output/output_state.h"
#include "output/prompts.h"
#include "output/report_headers.h"
#include "output/router.h"

namespace {

constexpr int MENU_TITLE = 98;
constexpr int MENU_FIRST = 99, MENU_LAST = 105;
constexpr int IDENTIFY_HELP_PAGE = 7;
constexpr int HELP_DIGIT = 6;
constexpr int UNCOUNTED_SCREEN_LINE = -200;
constexpr int WARNING_FOREGROUND = 29;  // blinking light magenta

// The menu's key with digits mapped to their letters; other keys stand for themselves.
Answer letterOf(Answer key) {
    static constexpr char LETTERS[] = {'N', 'D', 'R', 'L', 'P'};
    const int digit = digitOf(key);
    if (digit >= 1 && digit <= static_cast<int>(std::size(LETTERS))) {
        return keyAnswer(LETTERS[digit - 1]);
    }
    return key;
}

// Shows the menu until a choice is made; Q, 0, Esc leave for the top menu.
void chooseIdentify(IdentifyContext& p) {
    for (;;) {
        p.io.screen.clear();
        useTextColor(p);
        showTextLines(p, MENU_TITLE, MENU_TITLE);
        printLine(p);
        showTextLines(p, MENU_FIRST, MENU_LAST);
        printLine(p);
        useInputColor(p);
        printText(p, "Select your choice by Number or Letter: ");
        readKey(p);
        p.identify.searchReply = Answer::None;
        const Answer key = p.out.reply;
        if (key == Answer::Quit || key == Answer::Zero || key == Answer::Escape) {
            throw ReturnToTopMenu{};
        }
        if (digitOf(key) == HELP_DIGIT || key == Answer::Help) {
            showHelp(p, IDENTIFY_HELP_PAGE);
            continue;
        }
        p.identify.identifyChoice = letterOf(key);
        printLine(p, keyText(p.identify.identifyChoice));
        return;
    }
}

// Notes only. Returns true when the user is to be sent to the output options.
bool notesOnly(IdentifyContext& p) {
    StatusFlag left = StatusFlag::None;
    if (p.settings.notesMode == 0) {
        p.display.statusText = "WARNING ...You have not turned ON option to display Notes!";
        showStatusBlinking(p);
        p.io.screen.setForeground(WARNING_FOREGROUND);
        printLine(p, " We must go to Output Options to set Notes option on!");
        p.out.reply = waitForKey(p);
        clearStatusLine(p);
        left = StatusFlag::Abandon;
    } else if (p.settings.printerMode == 0) {
        p.display.statusText = "WARNING ...You have not turned ON option for Printer!";
        showStatusBlinking(p);
        printLine(p, " Press Q to go to Output Options to turn Printer on, or");
        p.out.reply = waitForKey(p);
        clearStatusLine(p);
        if (p.out.reply == Answer::Quit) left = StatusFlag::Abandon;
    }
    if (left == StatusFlag::None) {
        p.out.reportTitle = "Notes only";
        p.out.echoToPrinter = 1;
        suppressScreenPaging(p);
        left = rinRangeList(p);
        p.out.reply = waitForKey(p);
    }
    return left != StatusFlag::None;
}

void rinList(IdentifyContext& p) {
    p.out.reportTitle = "Identify-RIN List";
    p.out.echoToPrinter = 1;
    suppressScreenPaging(p);
    showFormatSummary(p);
    showIncludeLine(p, p.settings.includeRin, "RIN");
    showIncludeLine(p, p.settings.includeIdNumber, "ID NUM");
    clearStatusLine(p);
    if (rinRangeList(p) == StatusFlag::None) p.out.reply = waitForKey(p);
}

}  // namespace

void identifyMenu(IdentifyContext& p) {
    for (;;) {
        chooseIdentify(p);
        p.out.echoToScreen = 1;
        p.out.echoToPrinter = 0;
        p.identify.identifyDateKind = DATES_BIRTH_AND_DEATH;
        p.out.screenLine = UNCOUNTED_SCREEN_LINE;
        p.out.reportKind = ReportKind::Identify;

        const Answer choice = p.identify.identifyChoice;
        if (choice == keyAnswer('P')) {
            if (notesOnly(p)) {
                // Go comes back only with a Select/Sort pending, which Identify never leaves.
                runOutputOptions(p);
                return;
            }
        } else if (choice == keyAnswer('L')) {
            rinList(p);
        } else if (choice == keyAnswer('N')) {
            p.out.reportTitle = "Identify-Name";
            nameSearch(p);
        } else if (choice == keyAnswer('R')) {
            p.out.reportTitle = "Identify-RIN";
            writeReportHeader(p);
            identifyByRin(p);
        } else if (choice == keyAnswer('D')) {
            dateSearch(p);
        }
        // The menu comes back: a list's running title or a search's last find is over.
        clearStatusLine(p);
    }
}
