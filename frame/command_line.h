#pragma once
// The command lines of kinscope and kinscope-replay: --utf8, --help, --version and the folder
// operands; kinscope-replay adds options of its own.
#include <functional>
#include <string>
#include <vector>

#include "core/run_options.h"

inline constexpr int USAGE_STATUS = 2;  // the exit status of a command line that is refused

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    bool utf8 = false;
    std::vector<std::string> operands;
    std::string problem;  // why it was refused
};

// Takes an option of the caller's own ("--date=..."): false when it is not one; a value it
// cannot take is reported through problem.
using ExtraOption = std::function<bool(const std::string& option, std::string& problem)>;

// At most maxOperands operands; "--" ends the options. --help and --version win over the rest.
CommandLine parseCommandLine(const std::vector<std::string>& arguments, std::size_t maxOperands,
                             const ExtraOption& extra = {});
// The folders of `kinscope [--utf8] [DATA_DIR [OUTPUT_DIR]]` (operands from the first given).
// Their names are read as UTF-8, as typed names are, into the program's own characters; the
// reason a name cannot be read so is returned (empty when both could).
[[nodiscard]] std::string applyFolderOperands(RunOptions& options, const CommandLine& line,
                                              std::size_t first = 0);

std::string versionText(const std::string& programName);
