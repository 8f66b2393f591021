// One Select/Sort list line: its columns and the sinks it goes to.
#include "output/list_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "output/headings.h"
#include "tests/output/output_rig.h"

namespace {

// The resize works both ways: a short text gains blanks and a long one is cut, so a width that is
// too small shortens the expected value without notice.
std::string pad(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The indexes are the item numbers that the heading orders use. Numbers bring their own leading
// blanks, five characters in all, while names and dates come unpadded and rely on the layout to
// fill their columns. Item 12 gets no value.
ListItemValues sampleItems() {
    ListItemValues items;
    items[1] = "Ann Mary SMITH";
    items[2] = "SMITH Ann Mary";
    items[3] = "   12";
    items[4] = " 3 May 1850";  // shorter than its 14 columns
    items[5] = "";             // no death date: 14 blanks
    items[6] = "    4";
    items[7] = "    5";
    items[8] = "";  // an undated marriage: 14 blanks
    items[9] = "John DOE-13";
    items[10] = "Leeds, Yorkshire";
    items[11] = "ID42";
    return items;
}

// Set 1 and set 4 laid out by hand from the column widths.
const std::string LINE80 = " " + pad("Ann Mary SMITH", 30) + "    12" + " " +
                           pad(" 3 May 1850", 14) + " " + pad("", 14) + "     4" + "     5";
// Counting the blank before each column, the widths are 11 + 31 + 6 + 15 + 15 + 6 + 15 + 31 = 130.
// A number takes six places: a blank and its five characters.
const std::string LINE130 = " " + pad("ID42", 10) + " " + pad("SMITH Ann Mary", 30) + "    12" +
                            " " + pad(" 3 May 1850", 14) + " " + pad("", 14) + "     5" + " " +
                            pad("", 14) + " " + pad("John DOE-13", 30);

struct ListRig : OutputRig {
    ListRig() {
        p.out.reportKind = ReportKind::SelectSort;
        buildHeadings(p);
    }
    // As the toggle leaves it: condensed print is 132 characters wide.
    void setPrinterMode(int mode) {
        p.settings.printerMode = mode;
        rig.printer.setLineWidth(mode == 2 ? PRINTER_WIDE_WIDTH : PRINTER_NARROW_WIDTH);
    }
    void emit(const ListItemValues& items = sampleItems()) {
        emitListLine(p, items, 1, screenLine, screenPage, printerLine, lines);
    }
    int screenLine = 1, screenPage = 1, printerLine = 9;
    ListLineTexts lines;  // kept from line to line, as a list keeps them
};

TEST(ListLine, DefaultSetsLayOutTheColumns) {
    ASSERT_EQ(LINE80.size(), 79u);
    ASSERT_EQ(LINE130.size(), 130u);
    ListRig r;
    r.setPrinterMode(2);
    r.emit();
    EXPECT_EQ(r.screen().rowText(1), pad(LINE80, 80));
    EXPECT_EQ(r.screen().cell(1, 1).attr, 0x0E);
    EXPECT_EQ(r.printed(), LINE130 + "\r\n");
    EXPECT_EQ(r.screenLine, 2);
    EXPECT_EQ(r.printerLine, 10);
}

TEST(ListLine, EachSinkTakesTheLineOfItsWidth) {
    struct Case {
        int printerMode, asciiFileMode;
        std::string printer, file;
    };
    // Printer and file each follow their own mode: 0 for none, 1 for the 80-column line, 2 for the
    // 130-column one. The last two rows mix the modes to show that neither depends on the other.
    const Case cases[] = {
        {0, 0, "", ""},          {1, 1, LINE80, LINE80}, {2, 2, LINE130, LINE130},
        {1, 2, LINE80, LINE130}, {0, 1, "", LINE80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.printerMode << "/" << c.asciiFileMode);
        ListRig r;
        r.setPrinterMode(c.printerMode);
        r.p.settings.asciiFileMode = c.asciiFileMode;
        if (c.asciiFileMode > 0) openAsciiFile(r.p);
        r.emit();
        EXPECT_EQ(r.screen().rowText(1), pad(LINE80, 80));  // the screen always has 80 columns
        EXPECT_EQ(r.printed(), c.printer.empty() ? "" : c.printer + "\r\n");
        EXPECT_EQ(r.asciiFileExists() ? r.asciiFile() : "", c.file.empty() ? "" : c.file + "\r\n");
        EXPECT_FALSE(r.rig.dir.exists(SPREADSHEET_FILE_NAME));
    }
}

TEST(ListLine, SpreadsheetRecordHoldsEveryItemOfThe130ColumnOrder) {
    ListRig r;
    r.p.settings.spreadsheetFileOn = 1;
    openSpreadsheetFile(r.p);
    r.emit();
    r.p.headings.headingSet130 = 1;  // set 5 holds the birth place, whose comma adds a field
    buildHeadings(r.p);
    r.emit();
    flushReportFiles(r.p);
    const std::string dta = r.rig.dir.read(SPREADSHEET_FILE_NAME);
    const std::string first = dta.substr(0, dta.find("\r\n"));
    EXPECT_EQ(first, " " + pad("ID42", 10) + "," + " " + pad("SMITH Ann Mary", 30) + "," +
                         "    12," + " " + pad(" 3 May 1850", 14) + "," + " " + pad("", 14) + "," +
                         "     5," + " " + pad("", 14) + "," + " " + pad("John DOE-13", 30) + ",");
    // Eight columns give eight commas, because the last column has one too. The second record has
    // seven columns, and the comma inside the birth place goes out unquoted, which makes eight
    // again.
    EXPECT_EQ(std::count(first.begin(), first.end(), ','), 8);
    const std::string second = dta.substr(first.size() + 2);
    EXPECT_EQ(std::count(second.begin(), second.end(), ','), 7 + 1);
    EXPECT_NE(second.find(", " + pad("Leeds, Yorkshire", 48) + ","), std::string::npos);
    EXPECT_TRUE(second.ends_with(",\r\n"));
    EXPECT_EQ(r.printed(), "");
}

TEST(ListLine, ValuesAreCutOrFilledToTheirColumns) {
    ListRig r;
    r.p.settings.asciiFileMode = 2;
    r.p.headings.headingSet130 = 3;
    // Slot 0 yields no column, and the slots left at 0 add nothing. Item 12 comes out as two
    // blanks. The line is 31 + 2 + 31 + 6 + 49 = 119 characters and is not filled up to 130.
    r.p.headings.listOrder130 = {0, 9, 12, 1, 6, 10};
    ListItemValues items = sampleItems();
    items[9] = std::string(40, 'S');
    items[1] = std::string(35, 'N');
    items[6] = "7";  // a short number stays right-aligned
    items[10] = std::string(60, 'P');
    openAsciiFile(r.p);
    r.emit(items);
    EXPECT_EQ(r.asciiFile(), " " + std::string(30, 'S') + "  " + " " + std::string(30, 'N') +
                                 "     7" + " " + std::string(48, 'P') + "\r\n");
}

TEST(ListLine, EmptyHeadingGivesEmptyScreenLines) {
    ListRig r;
    // An order of zeros still uses a screen row: the cursor goes from row 5 to 6 and the count
    // rises by one.
    r.p.headings.listOrder80.fill(0);
    r.screen().locate(5, 1);
    r.emit();
    EXPECT_EQ(r.screen().rowText(5), std::string(80, ' '));
    EXPECT_EQ(r.screen().cursorRow(), 6);
    EXPECT_EQ(r.screenLine, 2);
}

TEST(ListLine, QuitAtThePagerStopsTheLine) {
    ListRig r;
    r.setPrinterMode(1);
    r.p.settings.asciiFileMode = 1;
    r.p.settings.spreadsheetFileOn = 1;
    r.screenLine = PAGER_LINES;  // this line fills the page: the pager stops
    r.keys.push("q");
    r.emit();
    EXPECT_EQ(r.p.out.reply, Answer::Quit);
    EXPECT_EQ(r.printed(), "");
    EXPECT_FALSE(r.asciiFileExists());
    EXPECT_FALSE(r.rig.dir.exists(SPREADSHEET_FILE_NAME));
    EXPECT_EQ(r.printerLine, 9);
}

TEST(ListLine, PrinterCountFollowsTheLine) {
    ListRig r;
    r.setPrinterMode(1);
    r.screenLine = SUPPRESSED_SCREEN_LINE;
    for (int k = 0; k < 53; ++k) r.emit();
    const std::string& bytes = r.printed();
    const std::size_t formFeed = bytes.find('\f');
    ASSERT_NE(formFeed, std::string::npos);
    // The first page holds 52 list lines below its header; the 53rd follows the next header.
    const std::string firstPage = bytes.substr(0, formFeed);
    std::size_t lines = 0;
    for (std::size_t at = firstPage.find(LINE80); at != std::string::npos;
         at = firstPage.find(LINE80, at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 52u);
    EXPECT_TRUE(bytes.ends_with(LINE80 + "\r\n"));
    EXPECT_EQ(r.p.out.printerPage, 2);
    // The count runs from 9 to 61 over the first page's 52 lines. The next header restarts it, so
    // the 53rd line leaves 11, not 62.
    EXPECT_EQ(r.printerLine, 11);
}

}  // namespace
