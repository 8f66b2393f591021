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

// A stored colour: digits, with blanks before them and blanks (or the NULs that end a text)
// after them; none for any other text.
std::optional<int> storedColor(std::string_view field) {
    constexpr std::string_view TRAILING = {" \0", 2};
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const auto end = field.find_first_not_of("0123456789", first);
    const std::string_view digits = field.substr(first, end - first);
    if (digits.empty() || field.find_first_not_of(TRAILING, first + digits.size()) != field.npos)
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
    if (!readVisibleSettings(p, *file)) {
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
