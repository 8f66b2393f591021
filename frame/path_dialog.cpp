#include "frame/path_dialog.h"

#include <optional>

#include "core/configuration.h"
#include "core/control.h"
#include "core/line_input.h"
#include "frame/program.h"
#include "output/prompts.h"
#include "paf/database.h"
#include "platform/fatal.h"

namespace {

constexpr int CONFIRM_ROW = 10;
constexpr const char* DATA_PATH_TEXT = "Your PAF (xxxxxxxx.DAT) files are located in ";
constexpr const char* OUTPUT_PATH_TEXT = "Your outputs will be saved to ";
constexpr const char* CONFIRM_QUESTION = "Is this what you want ( Y or n )? ";
constexpr const char* DATA_PATH_QUESTION = "Which DRIVE/PATH will contain the PAF data files?";
constexpr const char* PATH_FORMAT_TEXT = "Format:  d[:\\directory name\\]  where d = drive letter";
constexpr const char* OUTPUT_PATH_QUESTION = "To which DRIVE/PATH do you want to save outputs? ";
constexpr const char* ESC_HINT_TEXT = "Press Esc to quit KINSCOPE.";
constexpr const char* CREATE_QUESTION = "Create it (Y or n)? ";
constexpr const char* TOO_LONG_TEXT = "That path is too long to be kept: at most 78 characters.";
constexpr const char* NO_FOLDER_TEXT = "There is no folder ";
constexpr const char* NOT_A_FOLDER_TEXT = " is not a folder.";
constexpr const char* AMBIGUOUS_TEXT = "More than one folder differs only in letter case from ";
constexpr const char* NO_INDIVIDUALS_TEXT = "There is no INDIV2.DAT in ";
constexpr const char* CANNOT_CREATE_TEXT = "Cannot create ";
constexpr const char* CANNOT_WRITE_TEXT = "Cannot write in ";

void printLine(Screen& screen, std::string_view text) {
    screen.print(text);
    screen.newLine();
}

// Missing, not a folder, or named ambiguously: the text to show; empty when present.
std::string folderProblem(Program& p, const std::string& folder) {
    switch (p.io.files.folderState(folder)) {
        case FolderState::Present:
            return {};
        case FolderState::Missing:
            return NO_FOLDER_TEXT + folder;
        case FolderState::NotAFolder:
            return folder + NOT_A_FOLDER_TEXT;
        case FolderState::Ambiguous:
            return AMBIGUOUS_TEXT + folder;
    }
    // Reached only by a state outside the four cases.
    return {};
}

// Names the problem, beeps, and leaves the caller to ask again.
void refuse(Program& p, const std::string& problem) {
    printLine(p.io.screen, problem);
    p.io.bell.beep();
}

// A stored path is read back up to its first blank (a DOS path) or its trailing blanks (a
// Linux path), so it must leave one blank in its record.
bool fitsItsRecord(const std::string& path) {
    // With 79-character records a path of 78 characters passes and one of 79 is refused.
    return path.size() < static_cast<std::size_t>(CFN_RECORD_LENGTH);
}

// A path question's answer. Esc leaves the program as "Q" at a welcome pause does: the
// goodbye, with nothing of the dialog and no colour stored.
std::string askAnswer(Program& p) {
    const std::optional<std::string> typed = askLineUnlessEsc(p);
    if (!typed) throw QuitProgram{false};
    return textAnswer(*typed);
}

// The folder an answer names. Blanks typed after a name do not show on the screen: when the
// folder as typed does not exist, the answer is taken without them.
std::string answeredFolder(Program& p, std::string answer) {
    std::string path = typedPath(p, answer);
    const std::size_t kept = answer.find_last_not_of(" \t") + 1;  // 0 when all are blanks
    if (kept == answer.size() || p.io.files.folderState(path) != FolderState::Missing) return path;
    answer.erase(kept);
    return typedPath(p, answer);
}

std::string askPath(Program& p) {
    for (;;) {
        std::string path = answeredFolder(p, askAnswer(p));
        if (fitsItsRecord(path)) return path;
        refuse(p, TOO_LONG_TEXT);
    }
}

std::string askDataPath(Program& p) {
    for (;;) {
        std::string path = askPath(p);
        // Checked at once, so the output question comes only after a usable data folder.
        std::string problem = dataFolderProblem(p, path);
        if (problem.empty()) return path;
        refuse(p, problem);
    }
}

// A missing output folder is offered to be made; any other problem asks again.
std::string askOutputPath(Program& p) {
    for (;;) {
        std::string path = askPath(p);
        // Only a missing folder leads to the offer. A refusal or a failed creation goes back to
        // the path question; a folder just made still has to pass the check below.
        if (p.io.files.folderState(path) == FolderState::Missing && !offerToCreate(p, path))
            continue;
        std::string problem = outputFolderProblem(p, path);
        if (problem.empty()) return path;
        refuse(p, problem);
    }
}

}  // namespace

bool offerToCreate(Program& p, const std::string& folder) {
    printLine(p.io.screen, NO_FOLDER_TEXT + folder);
    p.io.screen.print(CREATE_QUESTION);
    readKeyEcho(p);
    if (p.out.reply != Answer::Yes && p.out.reply != Answer::Enter) return false;
    if (std::string reason = p.io.files.makeFolder(folder); !reason.empty()) {
        refuse(p, CANNOT_CREATE_TEXT + folder + ": " + reason);
        return false;
    }
    return true;
}

std::string dataFolderProblem(Program& p, const std::string& folder) {
    // The folder comes first, so that a missing folder is named as such and not as a missing file.
    if (std::string problem = folderProblem(p, folder); !problem.empty()) return problem;
    try {
        // The name is appended directly, so the folder must already end with a separator.
        if (p.io.files.exists(folder + INDIVIDUAL_FILE_NAME)) return {};
    } catch (const FatalError& error) {
        // A fatal error from the lookup becomes a problem text, which lets the dialog ask again
        // instead of ending the run.
        return std::string(INDIVIDUAL_FILE_NAME) + " in " + folder + ": " + error.detail();
    }
    return NO_INDIVIDUALS_TEXT + folder;
}

std::string outputFolderProblem(Program& p, const std::string& folder) {
    if (std::string problem = folderProblem(p, folder); !problem.empty()) return problem;
    // Writing is tried only on a folder that is present; otherwise the reason would hide the real
    // problem.
    if (std::string reason = p.io.files.writeProblem(folder); !reason.empty())
        return CANNOT_WRITE_TEXT + folder + ": " + reason;
    return {};
}

PathAnswer confirmPaths(Program& p) {
    Screen& screen = p.io.screen;
    for (;;) {
        // Drawn on black, as the welcome screens were, unless the text colour would not show
        // there; the path dialog that may follow keeps the same background.
        screen.setBackground(
            backgroundShowingText(p.settings.textColor, p.settings.backgroundColor));
        screen.clear();
        screen.locate(CONFIRM_ROW, 1);
        screen.setForeground(p.settings.textColor);
        screen.newLine();
        printLine(screen, DATA_PATH_TEXT + p.settings.dataPath);
        printLine(screen, OUTPUT_PATH_TEXT + p.settings.outputPath);
        screen.setForeground(p.settings.inputColor);
        screen.print(CONFIRM_QUESTION);
        readKeyEcho(p);
        const Answer reply = p.out.reply;
        if (reply == Answer::Yes || reply == Answer::Enter) return PathAnswer::Accept;
        if (reply == Answer::No) return PathAnswer::Change;
        if (reply == Answer::Quit) return PathAnswer::Quit;
        p.io.bell.beep();
    }
}

void askPaths(Program& p, RecordFile& configuration, std::string_view notice, PathsAsked asked) {
    Screen& screen = p.io.screen;
    screen.clear();
    p.out.statusFlag = StatusFlag::None;
    if (!notice.empty()) printLine(screen, notice);
    if (asked == PathsAsked::Both) {
        screen.newLine();
        printLine(screen, DATA_PATH_QUESTION);
        printLine(screen, PATH_FORMAT_TEXT);
        printLine(screen, ESC_HINT_TEXT);
        p.settings.dataPath = askDataPath(p);
    }
    screen.newLine();
    printLine(screen, OUTPUT_PATH_QUESTION);
    printLine(screen, ESC_HINT_TEXT);
    p.settings.outputPath = askOutputPath(p);
    // A data path kept from before (the stored one, or one named for this run only) is not
    // written again.
    if (asked == PathsAsked::Both)
        configuration.write(CFN_DATA_PATH_RECORD, configurationRecord(p.settings.dataPath));
    configuration.write(CFN_OUTPUT_PATH_RECORD, configurationRecord(p.settings.outputPath));
}
