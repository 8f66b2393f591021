#pragma once
// Blocks of screen cells, the menu-screen preparation and the raw key read.
#include <string>
#include <string_view>

#include "platform/screen.h"

struct CoreContext;

void putScreenBlock(CoreContext& p, int row, int column, int height, int width,
                    std::string_view chars, std::string_view attrs);
// Into texts the caller keeps (the pager reuses the room of the page it drops).
void saveScreenBlock(CoreContext& p, int row, int column, int height, int width, std::string& chars,
                     std::string& attrs);
// One row of width cells of one attribute.
void putScreenText(CoreContext& p, int row, int column, std::string_view text, int attribute);
void prepareMenuScreen(CoreContext& p);
// One key, not echoed: one character, or NUL + scan code.
std::string waitKey(CoreContext& p);
