#pragma once
// Lays the characters of a printer spool out on pages as the printer would: each form feed
// starts a page, a page holds 66 lines, character 15 switches to condensed print (132
// columns across the line) and character 18 back to normal print (80 columns).
#include <functional>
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

// Takes the spool's characters one by one and hands on each page as soon as it is complete,
// so a spool of any length is laid out in the memory of one page. A page ended by a form feed
// is handed on even when it is empty, as the printer would eject a blank sheet; the last page
// (at finish()) only when it holds a glyph.
class SpoolLayout {
  public:
    using PageDone = std::function<void(const PrintedPage&)>;
    explicit SpoolLayout(PageDone pageDone);
    void take(char32_t c);
    void finish();

  private:
    void print(char32_t c);
    void nextLine();
    void ejectPage();

    PageDone pageDone_;
    PrintedPage current_;
    int line_ = 0;
    int x_ = 0;
    bool condensed_ = false;
};

// The pages of a whole text in order, as SpoolLayout hands them on.
std::vector<PrintedPage> layOutSpool(std::u32string_view text);
