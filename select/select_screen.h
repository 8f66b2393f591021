#pragma once
// Small writing steps shared by the Select/Sort screens.
#include <string>
#include <string_view>

struct SelectContext;

namespace select_screen {

// Sets the foreground colour.
void useColor(SelectContext& p, int foreground);
// Prints text at the cursor without ending the line.
void put(SelectContext& p, std::string_view text);
// Prints text and ends the line.
void putLine(SelectContext& p, std::string_view text = {});
// A menu line: three blanks, the item number as a printed number, two blanks and the label.
void putMenuItem(SelectContext& p, int number, std::string_view label);
// text padded with blanks or cut to width.
std::string fitted(std::string_view text, std::size_t width);
// The same into out, which keeps its room from line to line.
void assignFitted(std::string& out, std::string_view text, std::size_t width);
// The number text of value, right-aligned with blanks (or cut from the left) to width.
std::string rightAligned(long value, std::size_t width);
// The same into out, which keeps its room from line to line.
void assignRightAligned(std::string& out, long value, std::size_t width);

}  // namespace select_screen
