#pragma once
// Lays the characters of a printer spool out on pages as the printer would: each form feed
// starts a page, a page holds 66 lines, character 15 switches to condensed print (132
// columns across the line) and character 18 back to normal print (80 columns).
#include <string_view>
#include <vector>

#include "platform/printer.h"

inline constexpr int PAGE_LINES = 66;
// A line is measured in units that both pitches divide: a normal character is
// PRINTER_WIDE_WIDTH units wide, a condensed one PRINTER_NARROW_WIDTH units.
inline constexpr int LINE_UNITS = PRINTER_NARROW_WIDTH * PRINTER_WIDE_WIDTH;

struct PrintedGlyph {
    int line = 0;  // 0 to PAGE_LINES - 1
    int x = 0;     // left edge, in units from the left margin
    char32_t character = U' ';
    bool condensed = false;

    bool operator==(const PrintedGlyph&) const = default;
};

struct PrintedPage {
    std::vector<PrintedGlyph> glyphs;  // blanks are not kept
};

// The pages in order. A page ended by a form feed is kept even when it is empty, as the
// printer would eject a blank sheet; the last page is kept only when it holds a glyph.
std::vector<PrintedPage> layOutSpool(std::u32string_view text);
