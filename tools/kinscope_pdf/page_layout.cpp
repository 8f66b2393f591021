#include "tools/kinscope_pdf/page_layout.h"

namespace {
constexpr char32_t LINE_FEED = 10;
constexpr char32_t FORM_FEED = 12;
constexpr char32_t CARRIAGE_RETURN = 13;
constexpr char32_t CONDENSED_ON = 15;
constexpr char32_t CONDENSED_OFF = 18;
constexpr char32_t FIRST_PRINTABLE = 0x20;
constexpr char32_t DELETE = 0x7F;
constexpr int NORMAL_ADVANCE = LINE_UNITS / PRINTER_NARROW_WIDTH;
constexpr int CONDENSED_ADVANCE = LINE_UNITS / PRINTER_WIDE_WIDTH;
}  // namespace

SpoolLayout::SpoolLayout(PageDone pageDone) : pageDone_(std::move(pageDone)) {}

void SpoolLayout::take(char32_t c) {
    switch (c) {
        case LINE_FEED:
            x_ = 0;
            nextLine();
            break;
        case CARRIAGE_RETURN:
            x_ = 0;
            break;
        case FORM_FEED:
            ejectPage();
            break;
        case CONDENSED_ON:
            condensed_ = true;
            break;
        case CONDENSED_OFF:
            condensed_ = false;
            break;
        default:
            print(c);
    }
}

void SpoolLayout::finish() {
    if (!current_.glyphs.empty()) pageDone_(current_);
    current_.glyphs.clear();
}

void SpoolLayout::print(char32_t c) {
    // The printer takes other control bytes as commands it does not know, and prints
    // nothing for them (the line-width count of the spool skips them too).
    if (c < FIRST_PRINTABLE || c == DELETE) return;
    int advance = condensed_ ? CONDENSED_ADVANCE : NORMAL_ADVANCE;
    if (x_ + advance > LINE_UNITS) {
        x_ = 0;
        nextLine();
    }
    if (c != U' ') current_.glyphs.push_back({line_, x_, c, condensed_});
    x_ += advance;
}

void SpoolLayout::nextLine() {
    if (++line_ == PAGE_LINES) ejectPage();
}

// The page is handed on and its glyph list kept for the next, so no page needs new memory.
void SpoolLayout::ejectPage() {
    pageDone_(current_);
    current_.glyphs.clear();
    line_ = 0;
    x_ = 0;
}

std::vector<PrintedPage> layOutSpool(std::u32string_view text) {
    std::vector<PrintedPage> pages;
    SpoolLayout layout([&](const PrintedPage& page) { pages.push_back(page); });
    for (char32_t c : text) layout.take(c);
    layout.finish();
    return pages;
}
