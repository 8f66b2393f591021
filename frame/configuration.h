#pragma once
// KINSCOPE.CFN: the paths, the colours and the screen texts.
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

inline constexpr int CFN_RECORD_LENGTH = 79;
inline constexpr int CFN_MARKER_RECORD = 80;
inline constexpr const char* CFN_FILE_NAME = "KINSCOPE.CFN";

struct Program;

// Opens KINSCOPE.CFN in the current directory and checks record 80; when the file is missing
// or invalid shows the message, waits for a key and ends the program (EndProgram).
std::unique_ptr<RecordFile> openConfiguration(Program& p);
void showTextLines(Program& p, int first, int last);
// Start-up step 5: reads records 1-3, then confirms the paths or asks for them.
void loadConfiguration(Program& p);
void saveColors(Program& p);
void changeColors(Program& p);
// The path normalisation of the path dialog: upper case, "a" -> "A:\", "c:\paf" -> "C:\PAF\".
std::string normalisePath(std::string_view answer);
