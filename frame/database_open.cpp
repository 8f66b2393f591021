#include "frame/database_open.h"

#include "core/configuration.h"
#include "core/control.h"
#include "frame/program.h"
#include "output/prompts.h"

namespace {

constexpr const char* NO_INDIVIDUALS_MESSAGE =
    " NO INDIVIDUAL DATA IS AVAILABLE IN THE INPUT DRIVE/DIRECTORY SPECIFIED!!";
constexpr int NO_INDIVIDUALS_COLOR = 29;  // blinking 13
constexpr int TOO_MANY_FIRST_TEXT = 151;
constexpr int TOO_MANY_LAST_TEXT = 160;

[[noreturn]] void pauseAndQuit(Program& p) {
    p.out.statusFlag = StatusFlag::Abandon;
    p.out.reply = waitForKey(p);
    throw QuitProgram{};
}

}  // namespace

void openDatabaseOrQuit(Program& p) {
    const DatabaseOpen opened = openDatabase(p.db, p.io.files, p.settings.dataPath);
    Screen& screen = p.io.screen;
    if (opened == DatabaseOpen::NoIndividuals) {
        screen.setForeground(NO_INDIVIDUALS_COLOR);
        // This message goes below what the screen already shows, while the other one clears the
        // screen first.
        screen.newLine();
        screen.print(NO_INDIVIDUALS_MESSAGE);
        screen.newLine();
        pauseAndQuit(p);
    }
    if (opened == DatabaseOpen::TooManyIndividuals) {
        screen.clear();
        screen.setForeground(p.settings.textColor);
        screen.newLine();
        p.io.bell.beep();
        showTextLines(p, TOO_MANY_FIRST_TEXT, TOO_MANY_LAST_TEXT);
        pauseAndQuit(p);
    }
}
