#include "core/configuration.h"

#include "core/control.h"
#include "core/core_context.h"
#include "core/number_text.h"
#include "paf/text.h"
#include "platform/fatal.h"

namespace {

constexpr const char* CFN_MARKER = "***";
constexpr int CFN_REFUSED_STATUS = 1;
constexpr const char* CFN_MISSING_MESSAGE = "KINSCOPE.CFN MUST BE IN DEFAULT DIRECTORY!";

}  // namespace

bool validForeground(int color) {
    return color >= 0 && color <= MAX_FOREGROUND_COLOR;
}

bool validBackground(int color) {
    return color >= 0 && color <= MAX_PLAIN_COLOR;
}

bool visibleColors(int text, int background) {
    constexpr int BLINK_FOREGROUND = 16;
    constexpr int BLINK_BACKGROUND = 8;
    // Text 20 on background 4 fails because 20 % 16 is 4; text 1 on background 9 fails because 9 %
    // 8 is 1.
    const int shownText = text % BLINK_FOREGROUND;
    return text != background && shownText != background &&
           shownText != background % BLINK_BACKGROUND;
}

int backgroundShowingText(int text, int background) {
    constexpr int BLACK = 0;
    return visibleColors(text, BLACK) ? BLACK : background;
}

std::string configurationRecord(std::string_view value) {
    std::string record(value.substr(0, CFN_RECORD_LENGTH));
    record.resize(CFN_RECORD_LENGTH, ' ');
    return record;
}

std::unique_ptr<RecordFile> openConfiguration(CoreContext& p) {
    // Opened only when it exists, so a missing file is never created by the check.
    auto file = p.io.files.openRecords(p.options.configurationFile, CFN_RECORD_LENGTH,
                                       RecordAccess::ReadWriteExisting);
    if (file && file->read(CFN_MARKER_RECORD).starts_with(CFN_MARKER)) return file;
    file.reset();
    p.io.screen.print(CFN_MISSING_MESSAGE);
    p.io.screen.newLine();
    p.io.keyboard.readKey();
    throw EndProgram{CFN_REFUSED_STATUS};
}

void showTextLines(CoreContext& p, int first, int last) {
    auto file = openConfiguration(p);
    for (int n = first; n <= last; ++n) {
        p.io.screen.print(file->read(n));
        p.io.screen.newLine();
    }
}

void saveColors(CoreContext& p) {
    auto file = openConfiguration(p);
    const Settings& s = p.settings;
    file->write(CFN_COLOR_RECORD,
                configurationRecord(numberText(s.textColor) + "," + numberText(s.backgroundColor) +
                                    "," + numberText(s.borderColor)));
}

std::string normalisePath(std::string_view answer) {
    std::string path = toUpperCase(answer);
    const bool driveLetter = path.size() == 1 && path[0] >= 'A' && path[0] <= 'Z';
    if (driveLetter) path += ':';
    if (!path.empty() && path.back() == ':') path += '\\';
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDosAnswer(std::string_view answer) {
    const bool driveOnly = answer.size() == 1 && isLetter(answer[0]);
    // "c:paf" counts as DOS by its prefix alone, while "paf" matches no test here and typedPath
    // makes it absolute.
    const bool drivePrefix = answer.size() >= 2 && isLetter(answer[0]) && answer[1] == ':';
    return answer.empty() || driveOnly || drivePrefix || answer.find('\\') != std::string::npos;
}

}  // namespace

std::string typedPath(CoreContext& p, std::string_view answer) {
    return isDosAnswer(answer) ? normalisePath(answer) : p.io.files.absoluteFolder(answer);
}

std::optional<std::string> storedPath(const std::string& record) {
    const auto blank = record.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    // Cutting at the first blank would shorten "/my data/" to "/my", so a Linux path ends at its
    // last nonblank character. A record that starts with a blank gives an empty string, not
    // nullopt.
    if (record.starts_with('/')) return record.substr(0, record.find_last_not_of(' ') + 1);
    return record.substr(0, blank);
}
