#include "frame/top_level.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/bar_menu.h"
#include "core/configuration.h"
#include "core/control.h"
#include "core/status_line.h"
#include "frame/actions.h"
#include "frame/database_open.h"
#include "frame/load_configuration.h"
#include "frame/program.h"
#include "frame/top_menu.h"
#include "output/headings.h"
#include "output/output_files.h"
#include "output/prompts.h"
#include "paf/database.h"
#include "platform/fatal.h"
#include "reports/report_restart.h"

namespace {

constexpr const char* GOODBYE_TEXT = "Thank you for using KINSCOPE";
constexpr const char* ASCII_REMINDER = "Remember you have outputs in the file KINSCOPE.OUT";
constexpr const char* SPREADSHEET_REMINDER = "Remember you have outputs in the file KINSCOPE.DTA";
constexpr char CONDENSED_OFF = 18;
constexpr int WIDE_PRINTER_MODE = 2;

// The colours the program starts in and leaves behind.
constexpr int START_TEXT_COLOR = 14, START_BACKGROUND = 0, START_BORDER = 2, END_BORDER = 0;
// Questions and pause prompts are drawn a few colours below the start text colour.
constexpr int INPUT_COLOR_STEP = 4, PROMPT_COLOR_STEP = 2;
constexpr int MIN_INPUT_COLOR = 2, MIN_PROMPT_COLOR = 4;

// The ranges follow on from each other, 11, then 12 to 19, then 20 to 22, so first and last both
// belong to the part.
struct WelcomePart {
    int foreground, background, border;
    int first, last;
    bool emptyLineAfter;
};

constexpr WelcomePart FIRST_WELCOME[] = {
    {28, 0, 1, 11, 11, false}, {10, 0, 1, 12, 19, true},  {10, 9, 1, 20, 22, false},
    {14, 0, 1, 23, 25, true},  {14, 0, 1, 26, 29, false},
};
constexpr int SECOND_WELCOME_FIRST = 31, SECOND_WELCOME_MIDDLE = 42, SECOND_WELCOME_RESUME = 43,
              SECOND_WELCOME_LAST = 50;

// A welcome-screen pause: "Q" leaves before anything was read or opened.
void welcomePause(Program& p) {
    if (waitForKey(p) == Answer::Quit) goodbye(p, false);
}

void showWelcomeScreens(Program& p) {
    Screen& screen = p.io.screen;
    screen.clear();
    for (const WelcomePart& part : FIRST_WELCOME) {
        screen.setColors(part.foreground, part.background, part.border);
        showTextLines(p, part.first, part.last);
        if (part.emptyLineAfter) screen.newLine();
    }
    welcomePause(p);

    screen.clear();
    showTextLines(p, SECOND_WELCOME_FIRST, SECOND_WELCOME_MIDDLE);
    screen.newLine();
    showTextLines(p, SECOND_WELCOME_RESUME, SECOND_WELCOME_LAST);
    welcomePause(p);
}

void resetRunState(Program& p) {
    OutputState& out = p.out;
    out.reportKind = ReportKind::None;
    out.statusFlag = StatusFlag::None;
    p.headings.selectDescription.clear();
    p.headings.sortDescription.clear();
    out.printerPage = 1;
    out.screenPage = 1;
    out.screenLine = 0;
    out.printerLine = 0;
    out.recordCount = 0;
}

void startUp(Program& p) {
    Settings& s = p.settings;
    p.io.screen.clear();
    // The welcome screens come before the configuration is read, so the colours need values
    // already here.
    s.textColor = START_TEXT_COLOR;
    s.backgroundColor = START_BACKGROUND;
    s.borderColor = START_BORDER;
    // With a text colour of 14 this gives 10, and the prompt colour below gives 12; the minimums
    // matter only for a darker start colour.
    s.inputColor = std::max(START_TEXT_COLOR - INPUT_COLOR_STEP, MIN_INPUT_COLOR);
    s.promptColor = std::max(START_TEXT_COLOR - PROMPT_COLOR_STEP, MIN_PROMPT_COLOR);

    showWelcomeScreens(p);
    loadConfiguration(p);

    p.io.screen.setForeground(s.textColor);
    openDatabaseOrQuit(p);
    // One element more than there are individuals, so that a RIN can be the index: 500 people give
    // 501 elements, all 0. The count is known only once the database is open.
    p.select.rinList.assign(static_cast<std::size_t>(p.db.individualCount) + 1, 0);
    initHeadingTables(p);
    buildHeadings(p);
}

}  // namespace

int runProgram(Program& p) {
    try {
        try {
            startUp(p);
            returnToTopMenu(p);
        } catch (const QuitProgram& quit) {
            // quitProgram does not return, so the goodbye below serves only a quit that leaves the
            // files alone. The EndProgram thrown in this handler is caught by the outer try.
            if (quit.closeFiles) quitProgram(p);
            goodbye(p, false);
        }
    } catch (const EndProgram& end) {
        return end.status;
    } catch (const FatalError&) {
        // The colours of the run outlive the failure; a second failure there changes nothing.
        if (p.options.configurationRead) {
            // Both transfers are swallowed so that the throw below still passes on the first
            // failure.
            try {
                saveColors(p);
            } catch (const FatalError&) {
            } catch (const EndProgram&) {
            }
        }
        throw;
    }
    return 0;
}

void returnToTopMenu(Program& p) {
    // The report Format outputs asked to start again, if any: it starts at once, with the
    // state the dialog left.
    std::optional<ReportKind> restart;
    for (;;) {
        try {
            if (restart) {
                const ReportKind kind = *restart;
                restart.reset();
                restartReport(p, kind);
                continue;
            }
            // The report that ended here has all its lines in the files.
            flushReportFiles(p);
            resetRunState(p);
            p.menuChoice = topMenu(p);
            p.io.screen.clear();
            runAction(p, p.menuChoice);
        } catch (const ReturnToTopMenu&) {
        } catch (const RestartReport& request) {
            restart = request.reportKind;
        }
    }
}

void quitProgram(Program& p) {
    // The reminders of goodbye tell what was in use, so the switches outlive the closing.
    const Settings before = p.settings;
    closeDatabase(p.db);
    closeOutputFiles(p);
    p.settings.printerMode = before.printerMode;
    p.settings.asciiFileMode = before.asciiFileMode;
    p.settings.spreadsheetFileOn = before.spreadsheetFileOn;
    goodbye(p, true);
}

void goodbye(Program& p, bool configurationRead) {
    Screen& screen = p.io.screen;
    const Settings& s = p.settings;
    screen.clear();
    // The goodbye stands alone: no status text of the last screen stays below it.
    clearStatusLine(p);
    screen.print(GOODBYE_TEXT);
    screen.newLine();
    if (s.printerMode == WIDE_PRINTER_MODE) {
        p.io.printer.send(std::string(1, CONDENSED_OFF) + LINE_END);
    }
    flushPrinter(p);
    if (s.asciiFileMode > 0) {
        screen.print(ASCII_REMINDER);
        screen.newLine();
    }
    if (s.spreadsheetFileOn) {
        screen.print(SPREADSHEET_REMINDER);
        screen.newLine();
    }
    if (configurationRead) saveColors(p);
    screen.setColors(START_TEXT_COLOR, START_BACKGROUND, END_BORDER);
    throw EndProgram{};
}
