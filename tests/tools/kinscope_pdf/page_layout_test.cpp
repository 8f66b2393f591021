// The printer spool laid out on pages: decoding, form feeds, line ends, the 66-line page and
// the two print pitches.
#include "tools/kinscope_pdf/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tools/kinscope_pdf/spool_text.h"

namespace {
// The tests push raw spool bytes through decodeSpool and then layOutSpool, and compare the glyphs
// on each page with what the printer would have put there. Cases in normal print go through
// pageLines, which turns glyph positions back into rows of text, so that a page can be written as
// a list of strings. The condensed cases look at the glyphs themselves, because a line that mixes
// pitches has no single column width to divide by.
constexpr int NORMAL_ADVANCE = LINE_UNITS / PRINTER_NARROW_WIDTH;
// The check that the last condensed column starts at LINE_UNITS - CONDENSED_ADVANCE holds only
// while LINE_UNITS divides evenly by PRINTER_WIDE_WIDTH; a remainder would be lost in this integer
// division.
constexpr int CONDENSED_ADVANCE = LINE_UNITS / PRINTER_WIDE_WIDTH;

std::vector<PrintedPage> layOut(const std::string& spool) {
    return layOutSpool(decodeSpool(spool));
}

// The lines of a page in normal print, as UTF-8 text without trailing blanks.
std::vector<std::string> pageLines(const PrintedPage& page) {
    std::vector<std::u32string> lines;
    for (const PrintedGlyph& g : page.glyphs) {
        // Dividing x by NORMAL_ADVANCE gives a true column only for normal print, so a condensed
        // or off-grid glyph fails here instead of quietly landing in a wrong column.
        EXPECT_FALSE(g.condensed);
        EXPECT_EQ(g.x % NORMAL_ADVANCE, 0);
        if (lines.size() <= static_cast<std::size_t>(g.line)) lines.resize(g.line + 1);
        std::u32string& line = lines[g.line];
        auto column = static_cast<std::size_t>(g.x / NORMAL_ADVANCE);
        // Skipped columns are filled with blanks, so a C at column 1 of an empty row reads " C".
        if (line.size() <= column) line.resize(column + 1, U' ');
        // The later glyph wins a column, so a page with both A and X at the margin reads "XBC".
        line[column] = g.character;
    }
    std::vector<std::string> text;
    for (const std::u32string& line : lines) {
        std::string utf8;
        for (char32_t c : line) utf8 += utf8Encode(c);
        text.push_back(utf8);
    }
    return text;
}

std::vector<std::vector<std::string>> allPageLines(const std::string& spool) {
    std::vector<std::vector<std::string>> pages;
    for (const PrintedPage& page : layOut(spool)) pages.push_back(pageLines(page));
    return pages;
}

// In the stray byte case Ü is the two bytes C3 9C, and the 9A after it has no lead byte. That
// spoils the whole text as UTF-8, so each byte is read alone: C3 is ├, 9C is £ and 9A is Ü.
TEST(SpoolText, IsUtf8WhenTheWholeFileIsElseCodePage437) {
    struct Case {
        const char* name;
        std::string spool;
        std::u32string expected;
    } cases[] = {
        {"code page 437", "M\x9aLLER \xda\xc4\xbf", U"MÜLLER ┌─┐"},
        {"UTF-8", "MÜLLER ┌─┐", U"MÜLLER ┌─┐"},
        {"one stray byte makes it code page 437", "Ü\x9a", U"├£Ü"},
        {"control characters kept", "\x0f\f\x12\r\n", U"\x0f\f\x12\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeSpool(c.spool), c.expected) << c.name;
    }
}

// Judged and decoded in pieces of any size, a spool gives the characters it gives whole,
// whatever character a piece ends inside.
TEST(SpoolText, PiecesOfAnySizeGiveTheWholeSpoolsText) {
    const std::string spools[] = {
        "M\x9aLLER \xda\xc4\xbf",
        "MÜLLER ┌─┐ 𝄞 ok",
        "Ü ┌ \xf0\x9d\x84",  // a character cut short at the end: code page 437
        "┌─┐ \xe2\x94",      // the same after whole characters
        "𝄞\xc3",
        "",
    };
    for (const std::string& spool : spools) {
        for (std::size_t size = 1; size <= 5; ++size) {
            SpoolEncodingCheck check;
            for (std::size_t at = 0; at < spool.size(); at += size) {
                check.take(std::string_view(spool).substr(at, size));
            }
            SpoolDecoder decoder(check.finish());
            std::u32string text;
            for (std::size_t at = 0; at < spool.size(); at += size) {
                decoder.decode(std::string_view(spool).substr(at, size), text);
            }
            decoder.finish(text);
            EXPECT_EQ(text, decodeSpool(spool)) << spool << " in pieces of " << size;
        }
    }
    EXPECT_EQ(decodeSpool("┌ \xe2\x94"), U"\u0393\u00f6\u00ee \u0393\u00f6");
}

// Each page is handed on as soon as it is complete, before the rest of the spool is taken.
TEST(PageLayout, HandsOnEachPageAsItEnds) {
    std::vector<std::vector<PrintedGlyph>> handed;
    SpoolLayout layout([&](const PrintedPage& page) { handed.push_back(page.glyphs); });
    std::string spool = "A\fB";
    for (int i = 0; i < PAGE_LINES; ++i) spool += "\r\n";
    spool += "C";
    std::vector<std::size_t> pagesAfter;
    for (char c : spool) {
        layout.take(static_cast<unsigned char>(c));
        pagesAfter.push_back(handed.size());
    }
    EXPECT_EQ(pagesAfter[0], 0u);  // the first page is open until the form feed
    EXPECT_EQ(pagesAfter[1], 1u);
    EXPECT_EQ(pagesAfter.back(), 2u);  // the 66th line end ended the second page
    layout.finish();
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[0], (std::vector<PrintedGlyph>{{0, 0, U'A', false}}));
    EXPECT_EQ(handed[1], (std::vector<PrintedGlyph>{{0, 0, U'B', false}}));
    EXPECT_EQ(handed[2], (std::vector<PrintedGlyph>{{0, 0, U'C', false}}));
}

// An inner {} is a blank sheet and an outer {} is no page at all. The two cases of 80 characters
// belong together: the move to a new line must wait for the 81st character, or a line end right
// after the 80th would leave an empty line.
TEST(PageLayout, FormFeedsAndLineEndsMakeThePages) {
    using Pages = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::string spool;
        Pages expected;
    } cases[] = {
        {"CR LF", "AB\r\n\r\n C\r\n", {{"AB", "", " C"}}},
        {"LF alone", "AB\n\n C\n", {{"AB", "", " C"}}},
        {"carriage return goes back to the margin", "ABC\rX", {{"XBC"}}},
        {"form feed starts a page", "A\r\n\fB\r\n", {{"A"}, {"B"}}},
        {"form feed mid-line", "AB\fC", {{"AB"}, {"C"}}},
        {"a form feed at the end makes no empty page", "A\r\n\f\r\n", {{"A"}}},
        {"a form feed first ejects a blank sheet", "\fA", {{}, {"A"}}},
        {"two form feeds", "A\f\fB", {{"A"}, {}, {"B"}}},
        {"the header of a new printer page",
         "x\r\n\f\r\n\r\n\r\n Title",
         {{"x"}, {"", "", "", " Title"}}},
        {"other control bytes print nothing", "A\x01\x1a\x7f\tB", {{"AB"}}},
        {"box glyphs and accents", "\xda\xc4\xbf M\x9aLLER", {{"┌─┐ MÜLLER"}}},
        {"an 81st character goes on the next line",
         std::string(80, 'a') + "b\r\n",
         {{std::string(80, 'a'), "b"}}},
        {"80 characters and a line end take one line",
         std::string(80, 'a') + "\r\nb",
         {{std::string(80, 'a'), "b"}}},
        {"nothing to print", "\r\n  \r\n", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allPageLines(c.spool), c.expected) << c.name;
    }
}

TEST(PageLayout, SixtySixLinesFitAPage) {
    std::string full;
    // The text ends with a line end after L66, which moves past the last line of the page; that
    // alone must not start a second page.
    for (int i = 1; i <= PAGE_LINES; ++i) full += "L" + std::to_string(i) + "\r\n";
    std::vector<PrintedPage> pages = layOut(full);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pageLines(pages[0]).back(), "L66");

    pages = layOut(full + "L67\r\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pageLines(pages[1]), std::vector<std::string>{"L67"});
}

TEST(PageLayout, CondensedPrintPutsA132ColumnLineAcross) {
    // The literals are split after \x0f because a hex escape takes every hex digit that follows,
    // and C and D are hex digits.
    std::vector<PrintedPage> pages = layOut(
        "AB\x0f"
        "CD\x12"
        "E\r\n\x0f\r\n" +
        std::string(PRINTER_WIDE_WIDTH + 1, 'c'));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PrintedGlyph>& g = pages[0].glyphs;
    ASSERT_EQ(g.size(), 5u + PRINTER_WIDE_WIDTH + 1);
    std::vector<PrintedGlyph> firstLine(g.begin(), g.begin() + 5);
    std::vector<PrintedGlyph> expected = {
        {0, 0, U'A', false},
        {0, NORMAL_ADVANCE, U'B', false},
        {0, 2 * NORMAL_ADVANCE, U'C', true},
        {0, 2 * NORMAL_ADVANCE + CONDENSED_ADVANCE, U'D', true},
        {0, 2 * NORMAL_ADVANCE + 2 * CONDENSED_ADVANCE, U'E', false},
    };
    EXPECT_EQ(firstLine, expected);
    // The condensed line: 132 characters on line 2, the 133rd on line 3.
    const PrintedGlyph& last = g[5 + PRINTER_WIDE_WIDTH - 1];
    EXPECT_EQ(last.line, 2);
    EXPECT_EQ(last.x, LINE_UNITS - CONDENSED_ADVANCE);
    EXPECT_TRUE(last.condensed);
    EXPECT_EQ(g.back(), (PrintedGlyph{3, 0, U'c', true}));
}

// The b comes before \x12, so the second page is still condensed, and the switch back shows only
// on the third.
TEST(PageLayout, CondensedPrintLastsOverFormFeeds) {
    std::vector<PrintedPage> pages = layOut(
        "\x0f"
        "a\fb\x12\fc");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[1].glyphs.at(0).condensed);
    EXPECT_FALSE(pages[2].glyphs.at(0).condensed);
}

}  // namespace
