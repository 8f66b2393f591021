#include "platform/screen.h"

#include <algorithm>

#include "platform/fatal.h"

namespace {
constexpr std::uint8_t BLANK = ' ';
constexpr int COLOR_MASK = 0x0F;
constexpr int BLINK_FOREGROUND = 16;
constexpr std::uint8_t BLINK_BIT = 0x80;
constexpr std::uint8_t MISSING_ATTRIBUTE = 0x07;

// The characters and the attributes of count cells into their own texts. The three never
// overlap, and stretches of a fixed count let the compiler split many cells at a time.
void splitCells(const Cell* __restrict cells, char* __restrict chars, char* __restrict attrs,
                std::size_t count) {
    constexpr std::size_t STRETCH = 16;
    std::size_t c = 0;
    for (; c + STRETCH <= count; c += STRETCH) {
        for (std::size_t k = 0; k < STRETCH; ++k) {
            chars[c + k] = static_cast<char>(cells[c + k].ch);
            attrs[c + k] = static_cast<char>(cells[c + k].attr);
        }
    }
    for (; c < count; ++c) {
        chars[c] = static_cast<char>(cells[c].ch);
        attrs[c] = static_cast<char>(cells[c].attr);
    }
}

// count characters of text into cells, all in one attribute; stretches of a fixed count as
// above, for the same reason.
void putCells(Cell* __restrict cells, const char* __restrict text, std::uint8_t attribute,
              std::size_t count) {
    constexpr std::size_t STRETCH = 16;
    std::size_t k = 0;
    for (; k + STRETCH <= count; k += STRETCH) {
        for (std::size_t j = 0; j < STRETCH; ++j) {
            cells[k + j].ch = static_cast<std::uint8_t>(text[k + j]);
            cells[k + j].attr = attribute;
        }
    }
    for (; k < count; ++k) {
        cells[k].ch = static_cast<std::uint8_t>(text[k]);
        cells[k].attr = attribute;
    }
}
}  // namespace

std::uint8_t colorAttribute(int foreground, int background) {
    int attribute = ((background & COLOR_MASK) << 4) | (foreground & COLOR_MASK);
    if (foreground & BLINK_FOREGROUND) attribute |= BLINK_BIT;
    return static_cast<std::uint8_t>(attribute);
}

int screenRows(std::size_t length) {
    if (length == 0) return 1;
    return static_cast<int>((length + SCREEN_COLUMNS - 1) / SCREEN_COLUMNS);
}

Screen::Screen(int videoMode) : videoMode_(videoMode) {}

void Screen::setColors(int foreground, int background, int border) {
    foreground_ = foreground;
    background_ = background;
    border_ = border;
}

void Screen::setForeground(int foreground) {
    foreground_ = foreground;
}

void Screen::setBackground(int background) {
    background_ = background;
}

std::uint8_t Screen::currentAttribute() const {
    return colorAttribute(foreground_, background_);
}

void Screen::clear() {
    std::fill(cells_.begin(), cells_.begin() + SCROLL_ROWS * SCREEN_COLUMNS,
              Cell{BLANK, currentAttribute()});
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    ++changes_;
}

void Screen::locate(int row, int column) {
    row_ = std::clamp(row, 1, SCREEN_ROWS);
    column_ = std::clamp(column, 1, SCREEN_COLUMNS);
    wrapPending_ = false;
    ++changes_;
}

void Screen::print(std::string_view text) {
    const std::uint8_t attribute = currentAttribute();
    // A run of characters at a time: each run fills the cursor's row from the cursor on, and
    // the cursor, the wrap and the row are looked at once a run, not once a character.
    while (!text.empty()) {
        if (wrapPending_) newLine();
        // Printing never reaches the status line: a cursor placed there prints on row 24.
        if (row_ > SCROLL_ROWS) row_ = SCROLL_ROWS;
        const auto room = static_cast<std::size_t>(SCREEN_COLUMNS - column_ + 1);
        const std::size_t count = std::min(room, text.size());
        // The cursor is always on the screen (locate clamps it), so the cells are indexed
        // directly.
        Cell* cells = &cells_[static_cast<std::size_t>(row_ - 1) * SCREEN_COLUMNS + (column_ - 1)];
        putCells(cells, text.data(), attribute, count);
        text.remove_prefix(count);
        if (count == room) {
            column_ = SCREEN_COLUMNS;
            wrapPending_ = true;
        } else {
            column_ += static_cast<int>(count);
        }
    }
    ++changes_;
}

void Screen::newLine() {
    wrapPending_ = false;
    column_ = 1;
    if (row_ >= SCROLL_ROWS) {
        scrollUp();
        row_ = SCROLL_ROWS;
    } else {
        ++row_;
    }
    ++changes_;
}

void Screen::backspace() {
    if (wrapPending_) {
        wrapPending_ = false;
    } else if (column_ > 1) {
        --column_;
    } else if (row_ > 1) {
        --row_;
        column_ = SCREEN_COLUMNS;
    } else {
        return;
    }
    at(row_, column_) = Cell{BLANK, currentAttribute()};
    ++changes_;
}

void Screen::putBlock(int row, int column, int height, int width, std::string_view chars,
                      std::string_view attrs) {
    for (int k = 0; k < height; ++k) {
        for (int j = 0; j < width; ++j) {
            int r = row + k, c = column + j;
            if (r < 1 || r > SCREEN_ROWS || c < 1 || c > SCREEN_COLUMNS) continue;
            std::size_t index = static_cast<std::size_t>(k) * width + j;
            Cell& target = at(r, c);
            target.ch = index < chars.size() ? static_cast<std::uint8_t>(chars[index]) : BLANK;
            target.attr =
                index < attrs.size() ? static_cast<std::uint8_t>(attrs[index]) : MISSING_ATTRIBUTE;
        }
    }
    ++changes_;
}

ScreenBlock Screen::saveBlock(int row, int column, int height, int width) const {
    ScreenBlock block;
    saveBlockInto(row, column, height, width, block.chars, block.attrs);
    return block;
}

void Screen::saveBlockInto(int row, int column, int height, int width, std::string& chars,
                           std::string& attrs) const {
    const std::size_t size = height > 0 && width > 0 ? static_cast<std::size_t>(height) * width : 0;
    chars.assign(size, static_cast<char>(BLANK));
    attrs.assign(size, static_cast<char>(MISSING_ATTRIBUTE));
    if (size == 0) return;
    // Only the part of the block on the screen is read; the rest stays blank.
    const int firstColumn = std::max(column, 1);
    const int lastColumn = std::min(column + width - 1, SCREEN_COLUMNS);
    if (firstColumn > lastColumn) return;
    // Row by row through pointers: the pager keeps every page it shows this way.
    const auto rowCells = static_cast<std::size_t>(lastColumn - firstColumn + 1);
    for (int k = 0; k < height; ++k) {
        const int r = row + k;
        if (r < 1 || r > SCREEN_ROWS) continue;
        const Cell* source =
            &cells_[static_cast<std::size_t>(r - 1) * SCREEN_COLUMNS + (firstColumn - 1)];
        const std::size_t start = static_cast<std::size_t>(k) * width + (firstColumn - column);
        splitCells(source, chars.data() + start, attrs.data() + start, rowCells);
    }
}

const Cell& Screen::cell(int row, int column) const {
    if (row < 1 || row > SCREEN_ROWS || column < 1 || column > SCREEN_COLUMNS) {
        throw FatalError("screen cell",
                         "row " + std::to_string(row) + " column " + std::to_string(column));
    }
    return cells_[static_cast<std::size_t>(row - 1) * SCREEN_COLUMNS + (column - 1)];
}

Cell& Screen::at(int row, int column) {
    return const_cast<Cell&>(static_cast<const Screen&>(*this).cell(row, column));
}

std::string Screen::rowText(int row) const {
    std::string text;
    for (int c = 1; c <= SCREEN_COLUMNS; ++c) text += static_cast<char>(cell(row, c).ch);
    return text;
}

std::string Screen::rowAttributes(int row) const {
    std::string attrs;
    for (int c = 1; c <= SCREEN_COLUMNS; ++c) attrs += static_cast<char>(cell(row, c).attr);
    return attrs;
}

void Screen::scrollUp() {
    auto begin = cells_.begin();
    std::copy(begin + SCREEN_COLUMNS, begin + SCROLL_ROWS * SCREEN_COLUMNS, begin);
    std::fill(begin + (SCROLL_ROWS - 1) * SCREEN_COLUMNS, begin + SCROLL_ROWS * SCREEN_COLUMNS,
              Cell{BLANK, currentAttribute()});
}
