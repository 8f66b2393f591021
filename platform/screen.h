#pragma once
// The PC text screen as a model of 80 x 25 cells (code-page-437 byte + attribute byte).
// Everything above the platform layer draws only into this model; the terminal shows it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int STATUS_ROW = 25;   // written only by the block operations
inline constexpr int SCROLL_ROWS = 24;  // printing scrolls rows 1..24
inline constexpr int MONOCHROME_VIDEO_MODE = 7;
inline constexpr int COLOR_VIDEO_MODE = 3;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

// The rows a line of this many characters takes when printed from column 1 and ended: one for
// an empty line or up to 80 characters, two for 81 to 160, and so on.
int screenRows(std::size_t length);

// A rectangle of cells, row by row: cell k of row r is at (r - 1) * width + k - 1.
struct ScreenBlock {
    std::string chars;
    std::string attrs;
};

// Attribute byte of a PC colour pair: background x 16 + foreground, foreground 16..31 blinks.
std::uint8_t colorAttribute(int foreground, int background);

class Screen {
  public:
    explicit Screen(int videoMode = COLOR_VIDEO_MODE);

    int videoMode() const { return videoMode_; }
    void setVideoMode(int mode) { videoMode_ = mode; }

    // Current colours, as set by the program's COLOR-like calls.
    void setColors(int foreground, int background, int border);
    void setForeground(int foreground);
    void setBackground(int background);
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    int border() const { return border_; }
    std::uint8_t currentAttribute() const;

    // Blank rows 1..24 in the current colours; cursor to row 1, column 1. Row 25 is left to the
    // status-line operations, so a status text outlives the screens cleared under it.
    void clear();
    void locate(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    // Print at the cursor in the current colours. Reaching column 80 wraps before the next
    // character (so an 80-character line followed by newLine takes one row); a new line below
    // row 24 scrolls rows 1..24 up. Row 25 is never written by printing.
    void print(std::string_view text);
    void newLine();
    // Takes back the last printed character: the cursor steps back over it (to column 80 of
    // the row above from column 1) and the cell is blanked in the current colours.
    void backspace();

    // Cell-by-cell block operations; the cursor does not move, nothing scrolls.
    void putBlock(int row, int column, int height, int width, std::string_view chars,
                  std::string_view attrs);
    ScreenBlock saveBlock(int row, int column, int height, int width) const;
    // The same into texts the caller keeps, which keep their room from block to block.
    void saveBlockInto(int row, int column, int height, int width, std::string& chars,
                       std::string& attrs) const;

    const Cell& cell(int row, int column) const;
    std::string rowText(int row) const;  // the 80 character bytes of a row
    std::string rowAttributes(int row) const;

    // Counts every change; the terminal redraws only when it moved.
    std::uint64_t changeCount() const { return changes_; }

  private:
    Cell& at(int row, int column);
    void scrollUp();

    std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> cells_{};
    int videoMode_;
    int foreground_ = 7, background_ = 0, border_ = 0;
    int row_ = 1, column_ = 1;
    bool wrapPending_ = false;
    std::uint64_t changes_ = 0;
};
