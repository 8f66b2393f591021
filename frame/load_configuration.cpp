#include <optional>

#include "frame/configuration.h"
#include "frame/control.h"
#include "frame/line_input.h"
#include "frame/path_dialog.h"
#include "frame/program.h"

namespace {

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
    const auto first = colors.find(',');
    if (first == std::string::npos) return false;
    const int text = numberAnswer(std::string_view(colors).substr(0, first));
    if (!validForeground(text)) return false;
    s.textColor = text;
    const auto second = colors.find(',', first + 1);
    if (second == std::string::npos) return false;
    const int background = numberAnswer(std::string_view(colors).substr(first + 1));
    const int border = numberAnswer(std::string_view(colors).substr(second + 1));
    if (!validBackground(background) || !validBackground(border)) return false;
    s.backgroundColor = background;
    s.borderColor = border;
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

// A command-line folder that cannot serve: what is wrong, for the path dialog to show.
std::string commandLineProblem(Program& p) {
    if (p.options.dataPath) {
        if (std::string problem = dataFolderProblem(p, p.settings.dataPath); !problem.empty())
            return problem;
    }
    if (p.options.outputPath) return outputFolderProblem(p, p.settings.outputPath);
    return {};
}

}  // namespace

void loadConfiguration(Program& p) {
    auto file = openConfiguration(p);
    const bool sound = readSettings(p, *file);
    p.options.configurationRead = true;
    // Folders named on the command line stand in for the stored ones; a damaged record needs
    // the dialog only for what the command line does not give.
    const bool bothNamed = applyCommandLinePaths(p);
    const std::string problem = commandLineProblem(p);
    if (!problem.empty() || (!sound && !bothNamed)) {
        p.io.bell.beep();
        askPaths(p, *file, problem);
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
