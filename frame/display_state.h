#pragma once
// Display state shared by the menus, the block operations and the status line.
#include <string>

struct DisplayState {
    int videoMode = 3;
    int menuFrameColor = 14;  // attribute of menu box cells: 7 on monochrome, else textColor
    int barAttribute = 0x1E;  // highlighted bar, description line, showStatus: 0x71 on monochrome
    std::string statusText;   // set by the caller before a status-line operation
    int topMenuBar = 7;
};
