#include "frame/load_configuration.h"

#include <optional>

#include "core/configuration.h"
#include "core/control.h"
#include "core/line_input.h"
#include "core/program.h"
#include "frame/path_dialog.h"

namespace {

// The stored path: the characters before the first blank; none when the record has no blank.
std::optional<std::string> storedPath(const std::string& record) {
    const auto blank = record.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    return record.substr(0, blank);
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

}  // namespace

void loadConfiguration(Program& p) {
    auto file = openConfiguration(p);
    if (!readSettings(p, *file)) {
        p.io.bell.beep();
        askPaths(p, *file);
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
