#include "frame/command_line.h"

namespace {

constexpr const char* END_OF_OPTIONS = "--";

bool isOption(const std::string& argument) {
    return argument.size() > 1 && argument[0] == '-';
}

// --help and --version: nothing else of the line matters.
CommandLine only(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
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
                if (line.problem.empty()) line.problem = "unknown option " + argument;
            }
        } else if (argument.empty()) {
            if (line.problem.empty()) line.problem = "an empty folder name";
        } else if (line.operands.size() < maxOperands) {
            line.operands.push_back(argument);
        } else if (line.problem.empty()) {
            line.problem = "too many arguments: " + argument;
        }
    }
    if (!line.problem.empty()) line.action = CommandLine::Action::Refuse;
    return line;
}

void applyFolderOperands(RunOptions& options, const CommandLine& line, std::size_t first) {
    options.utf8 = line.utf8;
    if (line.operands.size() > first) options.dataPath = line.operands[first];
    if (line.operands.size() > first + 1) options.outputPath = line.operands[first + 1];
}

std::string versionText(const std::string& programName) {
    return programName + " " + KINSCOPE_VERSION + "\n";
}
