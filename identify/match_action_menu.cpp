#include "identify/match_action_menu.h"

#include "core/line_input.h"
#include "core/number_text.h"
#include "identify/dialog_output.h"
#include "output/line_formats.h"
#include "output/notes_printer.h"
#include "output/prompts.h"
#include "output/router.h"

namespace {

constexpr int LAST_CHOICE = 3;
constexpr const char* STOP_SEARCH = "Q";

// Prints the individual on the printer and in KINSCOPE.OUT only, the notes following.
void printIndividual(IdentifyContext& p) {
    p.out.outputLine = numberText(p.person.currentRin) + " " + p.person.currentName;
    appendEventOrAlternate(p, p.person.birthText, p.person.christeningText, "", "");
    emitLineToPrinterAndFile(p);
    if (p.settings.notesMode > 0) {
        p.out.echoToPrinter = 1;
        p.out.echoToScreen = 0;
        printNotes(p, p.db.individual.notesRef, p.out.screenLine, p.out.printerLine);
        p.out.echoToPrinter = 0;
        p.out.echoToScreen = 1;
    }
}

}  // namespace

void matchActionMenu(IdentifyContext& p) {
    if (p.settings.notesMode > 0) {
        printNotes(p, p.db.individual.notesRef, p.out.screenLine, p.out.printerLine);
    }
    for (;;) {
        useTextColor(p);
        printLine(p);
        printLine(p, " 1 or <Retrn> ...Continue search for another");
        printLine(p, " 2  ...Print and continue search");
        printLine(p, " 3  ...Print and then quit");
        printLine(p, " 0  ...Quit search");
        printLine(p);
        useInputColor(p);
        printText(p, "Select 1 2 3 or 0: ");
        readKey(p);
        const std::string key = p.out.reply;
        if (key == ENTER_KEY) {
            printLine(p, "1");
            return;
        }
        // A key counts by its numeric value: letters and other characters count as 0.
        const int value = numberAnswer(key);
        if (value > LAST_CHOICE) {
            p.io.bell.beep();
            continue;
        }
        if (key == ESC_KEY || key == "0") {
            p.identify.searchReply = STOP_SEARCH;
            return;
        }
        if (key == "2" || key == "3") printIndividual(p);
        if (value == 0) {
            p.io.bell.beep();
            continue;
        }
        if (key == "3") p.identify.searchReply = STOP_SEARCH;
        return;
    }
}
