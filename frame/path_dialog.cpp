#include "frame/path_dialog.h"

#include "core/configuration.h"
#include "core/line_input.h"
#include "core/program.h"
#include "output/prompts.h"

namespace {

constexpr int CONFIRM_ROW = 10;
constexpr const char* DATA_PATH_TEXT = "Your PAF (xxxxxxxx.DAT) files are located in ";
constexpr const char* OUTPUT_PATH_TEXT = "Your outputs will be saved to ";
constexpr const char* CONFIRM_QUESTION = "Is this what you want ( Y or n )? ";
constexpr const char* DATA_PATH_QUESTION = "Which DRIVE/PATH will contain the PAF data files?";
constexpr const char* PATH_FORMAT_TEXT = "Format:  d[:\\directory name\\]  where d = drive letter";
constexpr const char* OUTPUT_PATH_QUESTION = "To which DRIVE/PATH do you want to save outputs? ";

void printLine(Screen& screen, std::string_view text) {
    screen.print(text);
    screen.newLine();
}

// A stored path is read back up to its first blank, so it must leave one blank in its record;
// a longer answer beeps and is asked for again.
std::string askPath(Program& p) {
    for (;;) {
        std::string path = normalisePath(textAnswer(askLine(p)));
        if (path.size() < static_cast<std::size_t>(CFN_RECORD_LENGTH)) return path;
        p.io.bell.beep();
    }
}

}  // namespace

PathAnswer confirmPaths(Program& p) {
    Screen& screen = p.io.screen;
    for (;;) {
        screen.clear();
        screen.locate(CONFIRM_ROW, 1);
        screen.setForeground(p.settings.textColor);
        screen.newLine();
        printLine(screen, DATA_PATH_TEXT + p.settings.dataPath);
        printLine(screen, OUTPUT_PATH_TEXT + p.settings.outputPath);
        screen.setForeground(p.settings.inputColor);
        screen.print(CONFIRM_QUESTION);
        readKeyEcho(p);
        const std::string& reply = p.out.reply;
        if (reply == "Y" || reply == std::string(1, KEY_ENTER)) return PathAnswer::Accept;
        if (reply == "N") return PathAnswer::Change;
        if (reply == "Q") return PathAnswer::Quit;
        p.io.bell.beep();
    }
}

void askPaths(Program& p, RecordFile& configuration) {
    Screen& screen = p.io.screen;
    screen.clear();
    p.out.statusFlag = 0;
    screen.newLine();
    printLine(screen, DATA_PATH_QUESTION);
    printLine(screen, PATH_FORMAT_TEXT);
    p.settings.dataPath = askPath(p);
    screen.newLine();
    printLine(screen, OUTPUT_PATH_QUESTION);
    p.settings.outputPath = askPath(p);
    configuration.write(CFN_DATA_PATH_RECORD, configurationRecord(p.settings.dataPath));
    configuration.write(CFN_OUTPUT_PATH_RECORD, configurationRecord(p.settings.outputPath));
}
