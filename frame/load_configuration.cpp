#include "frame/load_configuration.h"

#include <optional>

#include "core/configuration.h"
#include "core/control.h"
#include "core/line_input.h"
#include "frame/path_dialog.h"
#include "frame/program.h"

namespace {

// A stored colour: digits, with blanks before them and blanks (or the NULs that end a text)
// after them; none for any other text.
std::optional<int> storedColor(std::string_view field) {
    constexpr std::string_view TRAILING = {" \0", 2};
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const auto end = field.find_first_not_of("0123456789", first);
    const std::string_view digits = field.substr(first, end - first);
    if (digits.empty() ||
        field.find_first_not_of(TRAILING, first + digits.size()) != std::string_view::npos)
        return std::nullopt;
    return numberAnswer(digits);
}

// Reads records 1-3 as far as they are sound; false when one of them is damaged.
bool readSettings(Program& p, RecordFile& file) {
    Settings& s = p.settings;
    const auto dataPath = storedPath(file.read(CFN_DATA_PATH_RECORD));
    if (!dataPath) return false;
    s.dataPath = *dataPath;
    const auto outputPath = storedPath(file.read(CFN_OUTPUT_PATH_RECORD));
    if (!outputPath) return false;
    s.outputPath = *outputPath;

    const std::string colors = file.read(CFN_COLOR_RECORD);
    const std::string_view record(colors);
    const auto first = record.find(',');
    if (first == std::string::npos) return false;
    const auto text = storedColor(record.substr(0, first));
    if (!text || !validForeground(*text)) return false;
    s.textColor = *text;
    const auto second = record.find(',', first + 1);
    if (second == std::string::npos) return false;
    const auto background = storedColor(record.substr(first + 1, second - first - 1));
    const auto border = storedColor(record.substr(second + 1));
    if (!background || !border || !validBackground(*background) || !validBackground(*border))
        return false;
    s.backgroundColor = *background;
    s.borderColor = *border;
    return true;
}

// Folders named on the command line are used as typed, with a separator added when the file
// names could not be appended directly. True when both were given.
bool applyCommandLinePaths(Program& p) {
    auto folder = [](std::string path) {
        if (!path.ends_with('/') && !path.ends_with('\\')) path += '/';
        return path;
    };
    if (p.options.dataPath) p.settings.dataPath = folder(*p.options.dataPath);
    if (p.options.outputPath) p.settings.outputPath = folder(*p.options.outputPath);
    return p.options.dataPath && p.options.outputPath;
}

// A missing output folder named on the command line is offered to be made at once, when the
// data folder can serve, so a new reports folder needs no trip through the dialog.
void offerCommandLineOutputFolder(Program& p) {
    if (!p.options.outputPath) return;
    if (p.io.files.folderState(p.settings.outputPath) != FolderState::Missing) return;
    if (!dataFolderProblem(p, p.settings.dataPath).empty()) return;
    p.io.screen.clear();
    p.io.screen.setForeground(p.settings.textColor);
    offerToCreate(p, p.settings.outputPath);
}

// The part of the path dialog the start needs, with the notice it shows.
struct NeededDialog {
    PathsAsked asked;
    std::string notice;  // what is wrong with a folder of the command line
};

// None when the paths can be confirmed. A damaged record needs the dialog for what the command
// line does not give. When the data folder serves and a named output folder does not, only
// the output folder is asked for again.
std::optional<NeededDialog> neededDialog(Program& p, bool sound, bool bothNamed) {
    const Settings& s = p.settings;
    const RunOptions& named = p.options;
    if (named.dataPath) {
        if (std::string problem = dataFolderProblem(p, s.dataPath); !problem.empty())
            return NeededDialog{PathsAsked::Both, problem};
    }
    std::string problem = named.outputPath ? outputFolderProblem(p, s.outputPath) : "";
    if (!sound && !bothNamed) return NeededDialog{PathsAsked::Both, problem};
    if (problem.empty()) return std::nullopt;
    // A stored data folder is checked only here, where the dialog is shown anyway.
    const bool dataServes = named.dataPath || dataFolderProblem(p, s.dataPath).empty();
    return NeededDialog{dataServes ? PathsAsked::OutputOnly : PathsAsked::Both, problem};
}

// Colours that would hide the screen count as damaged, whatever was read of them.
bool readVisibleSettings(Program& p, RecordFile& file) {
    const bool sound = readSettings(p, file);
    Settings& s = p.settings;
    if (visibleColors(s.textColor, s.backgroundColor)) return sound;
    s.textColor = DEFAULT_TEXT_COLOR;
    s.backgroundColor = DEFAULT_BACKGROUND_COLOR;
    s.borderColor = DEFAULT_BORDER_COLOR;
    return false;
}

}  // namespace

void loadConfiguration(Program& p) {
    auto file = openConfiguration(p);
    const bool sound = readVisibleSettings(p, *file);
    p.options.configurationRead = true;
    // Folders named on the command line stand in for the stored ones.
    const bool bothNamed = applyCommandLinePaths(p);
    offerCommandLineOutputFolder(p);
    if (const auto dialog = neededDialog(p, sound, bothNamed)) {
        p.io.bell.beep();
        askPaths(p, *file, dialog->notice, dialog->asked);
        return;
    }
    switch (confirmPaths(p)) {
        case PathAnswer::Accept:
            return;
        case PathAnswer::Change:
            askPaths(p, *file);
            return;
        case PathAnswer::Quit:
            file.reset();
            throw QuitProgram{};
    }
}
