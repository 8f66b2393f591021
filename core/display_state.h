#pragma once
// Display state shared by the menus, the block operations and the status line.
#include <deque>
#include <string>

// Attribute bytes of the menus and the status line.
inline constexpr int MONOCHROME_FRAME_COLOR = 7;
inline constexpr int MONOCHROME_BAR_ATTRIBUTE = 0x71;  // blue on light grey
inline constexpr int COLOR_BAR_ATTRIBUTE = 0x1E;       // yellow on blue
inline constexpr int ALERT_ATTRIBUTE = 0x4E;           // yellow on red
inline constexpr int BLINKING_ALERT_ATTRIBUTE = 0xCE;  // the same, blinking
inline constexpr int NOTES_LINE_ATTRIBUTE = 0x02;      // green on black
inline constexpr int TOP_MENU_DEFAULT_BAR = 7;

struct DisplayState {
    int videoMode = 3;
    int menuFrameColor = 14;  // attribute of menu box cells: 7 on monochrome, else textColor
    int barAttribute = 0x1E;  // highlighted bar, description line, showStatus: 0x71 on monochrome
    std::string statusText;   // set by the caller before a status-line operation
    // Alerts waiting their turn on the status line (queueAlert); the first is the one shown.
    std::deque<std::string> waitingAlerts;
    bool firstAlertSeen = false;  // a key was read while the first alert was shown
    int topMenuBar = TOP_MENU_DEFAULT_BAR;
};
