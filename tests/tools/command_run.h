#pragma once
// A companion program run in a test folder the way a user runs it, and what the PDF reader's
// tools say about the PDF it wrote.
#include <string>

#include "tests/support/test_program.h"

struct CommandRun {
    int status = -1;
    std::string output;  // standard output and error
};

// The built program (its name in the build folder) run with arguments from folder.
CommandRun runProgramIn(const TempDir& folder, const std::string& program,
                        const std::string& arguments);
// A shell command run from folder: its standard output and error.
std::string runIn(const TempDir& folder, const std::string& command);
// The page count pdfinfo gives, or -1.
int pdfPageCount(const TempDir& folder, const std::string& pdf);
// The text with every run of blanks and line ends made one blank.
std::string words(const std::string& text);
