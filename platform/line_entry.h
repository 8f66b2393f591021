#pragma once
// Line entry: what is typed is echoed at the cursor (a Tab as a blank); Backspace takes back a
// character; Enter ends the line. At most LINE_ENTRY_LIMIT characters are held.
#include <optional>
#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"

inline constexpr std::size_t LINE_ENTRY_LIMIT = 255;

// Reads one typed line (code-page-437 bytes, without the Enter); the screen line is ended.
std::string enterLine(Screen& screen, Keyboard& keyboard);
// The same, where Esc leaves the question: nothing is returned when Esc is pressed.
std::optional<std::string> enterLineUnlessEsc(Screen& screen, Keyboard& keyboard);
