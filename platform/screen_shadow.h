#pragma once
// What the terminal shows: a copy of the cells last drawn, so that a new frame draws only the
// cells that changed (an unchanged frame draws nothing).
#include <array>
#include <vector>

#include "platform/screen.h"

struct CellChange {
    int row;
    int column;
    Cell cell;
};

class ScreenShadow {
  public:
    // The cells of the screen that differ from what was drawn; they count as drawn afterwards.
    std::vector<CellChange> changes(const Screen& screen);
    // Forget what is shown (after the terminal was cleared or resized): all is drawn again.
    void invalidate() { valid_ = false; }

  private:
    std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> shown_{};
    bool valid_ = false;
};
