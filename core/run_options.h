#pragma once
// What the command line and the start-up chose for this run; none of it is stored.
#include <optional>
#include <string>

inline constexpr const char* CFN_FILE_NAME = "KINSCOPE.CFN";
inline constexpr const char* HELP_FILE_NAME = "KINSCOPE.HLP";

struct RunOptions {
    // DATA_DIR and OUTPUT_DIR of the command line: they stand in for the stored paths.
    std::optional<std::string> dataPath;
    std::optional<std::string> outputPath;
    // KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN in UTF-8 with LF line ends.
    bool utf8 = false;
    // Where KINSCOPE.CFN and KINSCOPE.HLP are read: the current folder unless the start-up
    // found them elsewhere.
    std::string configurationFile = CFN_FILE_NAME;
    std::string helpFile = HELP_FILE_NAME;
    // Set once the stored colours were read, so that they are saved on every way out.
    bool configurationRead = false;
};
