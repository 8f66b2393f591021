#include "identify/match_action_menu.h"

#include <algorithm>

#include "core/number_text.h"
#include "identify/dialog_output.h"
#include "output/line_formats.h"
#include "output/notes_printer.h"
#include "output/prompts.h"
#include "output/router.h"

namespace {

constexpr int PRINT_AND_CONTINUE = 2, PRINT_AND_QUIT = 3;
constexpr int LAST_CHOICE = PRINT_AND_QUIT;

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
        const Answer key = p.out.reply;
        if (key == Answer::Enter) {
            printLine(p, "1");
            return;
        }
        // A key counts by its numeric value: letters and other characters count as 0.
        const int value = std::max(digitOf(key), 0);
        if (value > LAST_CHOICE) {
            p.io.bell.beep();
            continue;
        }
        if (key == Answer::Escape || key == Answer::Zero) {
            p.identify.searchReply = Answer::Quit;
            return;
        }
        if (value == PRINT_AND_CONTINUE || value == PRINT_AND_QUIT) printIndividual(p);
        if (value == 0) {
            p.io.bell.beep();
            continue;
        }
        if (value == PRINT_AND_QUIT) p.identify.searchReply = Answer::Quit;
        return;
    }
}
