#pragma once
// KINSCOPE.CFN: the paths, the colours and the screen texts.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/run_options.h"
#include "platform/files.h"

inline constexpr int CFN_RECORD_LENGTH = 79;
inline constexpr int CFN_MARKER_RECORD = 80;
inline constexpr int CFN_DATA_PATH_RECORD = 1;
inline constexpr int CFN_OUTPUT_PATH_RECORD = 2;
inline constexpr int CFN_COLOR_RECORD = 3;

// The PC colours: 0-15, and 16-31 for a blinking foreground.
inline constexpr int MAX_PLAIN_COLOR = 15;
inline constexpr int MAX_FOREGROUND_COLOR = 31;

struct CoreContext;

bool validForeground(int color);
bool validBackground(int color);  // also the border colour
// False when the text would not show on the background: the same colour once the blink of
// either is left aside (16-31 blink the text, 8-15 show as 0-7 blinking behind it).
bool visibleColors(int text, int background);
// The background of the screens drawn on black (the path confirmation, the pages after a pager
// stop): black, unless the text colour would not show on it; then the chosen background.
int backgroundShowingText(int text, int background);

// Opens KINSCOPE.CFN in the current directory and checks record 80; when the file is missing
// or invalid shows the message, waits for a key and ends the program (EndProgram).
std::unique_ptr<RecordFile> openConfiguration(CoreContext& p);
void showTextLines(CoreContext& p, int first, int last);
// Writes the three screen colours to record 3.
void saveColors(CoreContext& p);
// The path normalisation of the path dialog: upper case, "a" -> "A:\", "c:\paf" -> "C:\PAF\".
// A single drive letter gains ":"; a lone other character is taken as a directory name.
std::string normalisePath(std::string_view answer);
// The folder a typed answer names, as it is kept: a DOS answer (empty, a drive letter, a
// drive and colon, or anything with "\") normalised as above; any other answer is a Linux
// path, kept as typed and made absolute.
std::string typedPath(CoreContext& p, std::string_view answer);
// The stored path of record 1 or 2: a Linux path ("/...") up to its trailing blanks, so blanks
// inside it survive; a DOS path up to its first blank. None when the record has no blank.
std::optional<std::string> storedPath(const std::string& record);
// A record as written: the value followed by blanks, cut to the record length.
std::string configurationRecord(std::string_view value);
