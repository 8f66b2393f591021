#include "frame/command_line.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/cp437.h"

namespace {

constexpr const char* END_OF_OPTIONS = "--";

bool isOption(const std::string& argument) {
    // A lone "-" is too short to be an option and counts as an operand.
    return argument.size() > 1 && argument[0] == '-';
}

// --help and --version: nothing else of the line matters.
CommandLine only(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

// A word of the command line as it can be shown in a message: control characters, and bytes
// that are not part of a UTF-8 character, as \xHH, so that nothing of it acts on the terminal.
std::string shownName(std::string_view name) {
    constexpr char32_t FIRST_PRINTABLE = 0x20, DELETE = 0x7F, LAST_CONTROL = 0x9F;
    std::string shown;
    while (!name.empty()) {
        std::size_t used = 1;
        const std::optional<char32_t> character = decodeUtf8(name, used);
        if (character && *character >= FIRST_PRINTABLE &&
            (*character < DELETE || *character > LAST_CONTROL)) {
            shown += name.substr(0, used);
        } else {
            for (std::size_t i = 0; i < used; ++i) {
                char hex[sizeof "\\xHH"];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(name[i]));
                shown += hex;
            }
        }
        name.remove_prefix(used);
    }
    return shown;
}

// The folder name as the program keeps names (the code-page-437 byte of each character, as
// for a typed name); the reason in problem when a byte is no UTF-8 or a character has no
// such byte.
std::string keptFolderName(std::string_view name, std::string& problem) {
    std::string kept;
    for (std::string_view rest = name; !rest.empty();) {
        std::size_t used = 1;
        const std::optional<char32_t> character = decodeUtf8(rest, used);
        if (!character) {
            problem = "the folder name " + shownName(name) +
                      " is not valid UTF-8 (folder names are read as UTF-8, as typed ones are)";
            return {};
        }
        const std::optional<unsigned char> byte = cp437FromUnicode(*character);
        if (!byte) {
            problem = "the folder name " + shownName(name) + " holds " +
                      shownName(rest.substr(0, used)) +
                      ", a character KINSCOPE cannot keep in a folder name";
            return {};
        }
        kept += static_cast<char>(*byte);
        rest.remove_prefix(used);
    }
    return kept;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments, std::size_t maxOperands,
                             const ExtraOption& extra) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == END_OF_OPTIONS) {
            optionsEnded = true;
        } else if (!optionsEnded && isOption(argument)) {
            if (argument == "--help") return only(CommandLine::Action::Help);
            if (argument == "--version") return only(CommandLine::Action::Version);
            if (argument == "--utf8") {
                line.utf8 = true;
            } else if (!(extra && extra(argument, line.problem))) {
                if (line.problem.empty()) line.problem = "unknown option " + shownName(argument);
            }
        } else if (argument.empty()) {
            if (line.problem.empty()) line.problem = "an empty folder name";
        } else if (line.operands.size() < maxOperands) {
            line.operands.push_back(argument);
        } else if (line.problem.empty()) {
            line.problem = "too many arguments: " + shownName(argument);
        }
    }
    if (!line.problem.empty()) line.action = CommandLine::Action::Refuse;
    return line;
}

std::string applyFolderOperands(RunOptions& options, const CommandLine& line, std::size_t first) {
    options.utf8 = line.utf8;
    std::string problem;
    auto folder = [&](std::size_t at, std::optional<std::string>& path) {
        if (!problem.empty() || line.operands.size() <= at) return;
        std::string kept = keptFolderName(line.operands[at], problem);
        if (problem.empty()) path = std::move(kept);
    };
    folder(first, options.dataPath);
    folder(first + 1, options.outputPath);
    return problem;
}

std::string versionText(const std::string& programName) {
    return programName + " " + KINSCOPE_VERSION + "\n";
}
