#include "frame/actions.h"

#include "frame/program.h"
#include "frame/top_level.h"

void runAction(Program& p, int menuChoice) {
    switch (menuChoice) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            return;
        default:
            quitProgram(p);
    }
}
