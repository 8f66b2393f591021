#include "core/screen_blocks.h"

#include "core/core_context.h"
#include "core/status_line.h"

// The screen completes a short chars string with blanks and leaves cells off the screen alone.
void putScreenBlock(CoreContext& p, int row, int column, int height, int width,
                    std::string_view chars, std::string_view attrs) {
    p.io.screen.putBlock(row, column, height, width, chars, attrs);
}

void saveScreenBlock(CoreContext& p, int row, int column, int height, int width, std::string& chars,
                     std::string& attrs) {
    p.io.screen.saveBlockInto(row, column, height, width, chars, attrs);
}

void putScreenText(CoreContext& p, int row, int column, std::string_view text, int attribute) {
    const int width = static_cast<int>(text.size());
    putScreenBlock(p, row, column, 1, width, text,
                   std::string(text.size(), static_cast<char>(attribute)));
}

void prepareMenuScreen(CoreContext& p) {
    Screen& screen = p.io.screen;
    screen.clear();
    // A menu is a whole new picture: a text an earlier screen left on the status line (a
    // report's FINISHED, a warning the menu no longer gives) is over; the menu puts its own.
    clearStatusLine(p);
    p.display.videoMode = screen.videoMode();
    if (p.display.videoMode == MONOCHROME_VIDEO_MODE) {
        p.display.menuFrameColor = MONOCHROME_FRAME_COLOR;
        p.display.barAttribute = MONOCHROME_BAR_ATTRIBUTE;
        return;
    }
    p.display.menuFrameColor = p.settings.textColor;
    p.display.barAttribute = COLOR_BAR_ATTRIBUTE;
    screen.setColors(p.settings.textColor, p.settings.backgroundColor, p.settings.borderColor);
    screen.clear();
}

std::string waitKey(CoreContext& p) {
    return p.io.keyboard.readKey();
}
