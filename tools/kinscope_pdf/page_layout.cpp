/*
 * Works like a print head: each character of the spool goes through take(), which moves the
 * position (line_, x_), switches the pitch or places a glyph on the current page. Line feeds,
 * wrapped lines and form feeds all end in ejectPage() once a page is over, and finish() hands out
 * the collected pages after the last character.
 */
#include "tools/kinscope_pdf/page_layout.h"

namespace {
constexpr char32_t LINE_FEED = 10;
constexpr char32_t FORM_FEED = 12;
constexpr char32_t CARRIAGE_RETURN = 13;
constexpr char32_t CONDENSED_ON = 15;
constexpr char32_t CONDENSED_OFF = 18;
constexpr char32_t FIRST_PRINTABLE = 0x20;
constexpr char32_t DELETE = 0x7F;
// With 80 and 132 columns a line is 10560 units, so a normal character advances 132 units and a
// condensed one 80, without rounding.
constexpr int NORMAL_ADVANCE = LINE_UNITS / PRINTER_NARROW_WIDTH;
constexpr int CONDENSED_ADVANCE = LINE_UNITS / PRINTER_WIDE_WIDTH;

class PagePrinter {
  public:
    void take(char32_t c) {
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

    // Moves the pages out, so it is called once, last.
    std::vector<PrintedPage> finish() {
        if (!current_.glyphs.empty()) pages_.push_back(std::move(current_));
        return std::move(pages_);
    }

  private:
    void print(char32_t c) {
        // The printer takes other control bytes as commands it does not know, and prints
        // nothing for them (the line-width count of the spool skips them too).
        if (c < FIRST_PRINTABLE || c == DELETE) return;
        int advance = condensed_ ? CONDENSED_ADVANCE : NORMAL_ADVANCE;
        // Wraps only when a further character arrives: 80 normal characters fill the line exactly,
        // and a line feed after them does not skip an extra line.
        if (x_ + advance > LINE_UNITS) {
            x_ = 0;
            nextLine();
        }
        if (c != U' ') current_.glyphs.push_back({line_, x_, c, condensed_});
        x_ += advance;
    }

    void nextLine() {
        if (++line_ == PAGE_LINES) ejectPage();
    }

    void ejectPage() {
        pages_.push_back(std::move(current_));
        // Only the position and the glyphs start afresh; condensed print carries over to the next
        // page.
        current_ = {};
        line_ = 0;
        x_ = 0;
    }

    std::vector<PrintedPage> pages_;
    PrintedPage current_;
    int line_ = 0;
    int x_ = 0;
    bool condensed_ = false;
};
}  // namespace

std::vector<PrintedPage> layOutSpool(std::u32string_view text) {
    PagePrinter printer;
    for (char32_t c : text) printer.take(c);
    return printer.finish();
}
