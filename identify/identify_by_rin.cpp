#include "identify/identify_by_rin.h"

#include "core/line_input.h"
#include "identify/dialog_output.h"
#include "identify/match_action_menu.h"
#include "output/line_formats.h"
#include "paf/loaders.h"

void identifyByRin(IdentifyContext& p) {
    while (p.identify.searchReply != Answer::Quit) {
        useInputColor(p);
        printText(p, "Input RIN (0 TO QUIT) ");
        const int rin = numberAnswer(askLine(p));
        if (rin == 0) return;
        // Only RINs of the individual file are read.
        if (rin < 1 || rin > p.db.individualCount) {
            p.io.bell.beep();
            continue;
        }
        p.person.currentRin = rin;
        loadIndividual(p.paf());
        useTextColor(p);
        printLine(p);
        emitIdentifyLine(p, p.identify.identifyDateKind);
        matchActionMenu(p);
        printLine(p);
    }
}
