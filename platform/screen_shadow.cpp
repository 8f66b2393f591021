/*
 * Compares the screen with the copy last drawn, updating the copy as it collects differences.
 */
#include "platform/screen_shadow.h"

std::vector<CellChange> ScreenShadow::changes(const Screen& screen) {
    std::vector<CellChange> changed;
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
        for (int c = 1; c <= SCREEN_COLUMNS; ++c) {
            Cell& shown = shown_[static_cast<std::size_t>(r - 1) * SCREEN_COLUMNS + (c - 1)];
            const Cell& wanted = screen.cell(r, c);
            // While valid_ is false equal cells are reported too, giving all 2000.
            if (valid_ && shown == wanted) continue;
            shown = wanted;
            changed.push_back({r, c, wanted});
        }
    }
    valid_ = true;
    return changed;
}
