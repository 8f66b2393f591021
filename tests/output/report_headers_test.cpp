#include "output/report_headers.h"

#include <gtest/gtest.h>

#include "tests/output/output_rig.h"

namespace {

const std::string RULE79(79, '-');
const std::string RULE129(129, '-');
// Both headings end in a blank, which the printer and the file must keep; the screen test compares
// the row without it.
const std::string HEADING80 = "  GivenNames    Surname           RIN ";
const std::string HEADING130 = " ID Number  Surname  GivenNames             RIN ";

void familyReport(Program& p) {
    p.out.reportKind = ReportKind::Ahnentafel;
    p.out.reportTitle = " Ahnentafel";
    p.db.databaseTitle = "Smith family";
    p.out.subjectName = "Ann Smith";
}

void selectSortList(Program& p) {
    p.out.reportKind = ReportKind::SelectSort;
    p.headings.selectDescription = "Males only";
    p.headings.sortDescription = "RIN";
    p.headings.heading80 = HEADING80;
    p.headings.heading130 = HEADING130;
}

void submitter(Program& p) {
    p.db.submitterName = "John Doe";
    p.db.submitterAddress1 = "1 Main St";
    p.db.submitterAddress2 = "Springfield";
    p.db.submitterAddress3 = "IL";
    p.db.submitterAddress4 = "USA";
}

// The date comes from the rig's clock. Month and day are padded to two digits, as 3 and 5 become
// 03-05; the layouts below use the rig's default date.
TEST(ReportHeaders, DateIsMonthDayYear) {
    struct Case {
        CalendarDate date;
        const char* expected;
    } cases[] = {{{2026, 12, 22}, "12-22-2026"}, {{1999, 3, 5}, "03-05-1999"}};
    for (const Case& c : cases) {
        OutputRig r(c.date);
        EXPECT_EQ(headerDate(r.p), c.expected);
    }
}

// Each header as the printer or KINSCOPE.OUT receives it, line by line.
TEST(ReportHeaders, LayoutsLineByLine) {
    // The three header functions take different arguments, so the table names one and the switch
    // below makes the call.
    enum class Run { ReportHeader, PageHeaderPage3, ListFileHeader };
    struct Case {
        const char* what;
        void (*setUp)(Program&);
        int printerMode, asciiFileMode;
        Run run;
        // The lines expected in each sink, without line ends. An empty list means that the sink
        // must receive nothing at all.
        std::vector<std::string> printer;
        std::vector<std::string> file;
        // The counter ends three above the number of lines printed: 4 lines leave 7 and 6 lines
        // leave 9. A header that goes to the file alone leaves it at 0.
        int printerLine;
    } cases[] = {
        {"family report, 80-column printer",
         familyReport,
         1,
         0,
         Run::ReportHeader,
         {"", "", "  Ahnentafel  Smith family  12-22-2026   Page  1        Ann Smith", RULE79},
         {},
         7},
        {"family report, 130-column printer",
         familyReport,
         2,
         0,
         Run::ReportHeader,
         {"", "", "  Ahnentafel  Smith family  12-22-2026   Page  1        Ann Smith", RULE129},
         {},
         7},
        {"family report, file only: the printer counter stays",
         familyReport,
         0,
         1,
         Run::ReportHeader,
         {},
         {"", "", "  Ahnentafel    Smith family    12-22-2026             Ann Smith", RULE79},
         0},
        {"empty database title and subject keep their blanks",
         [](Program& p) { p.out.reportTitle = "Identify-RIN"; },
         1,
         2,
         Run::ReportHeader,
         {"", "", " Identify-RIN    12-22-2026   Page  1        ", RULE79},
         {"", "", " Identify-RIN        12-22-2026             ", RULE79},
         7},
        {"list page header, 80 columns",
         selectSortList,
         1,
         0,
         Run::PageHeaderPage3,
         {"", "", "Select Males only     12-22-2026", "Sort RIN     Page  3 ", HEADING80, RULE79},
         {},
         9},
        {"list page header, 130 columns: no Select and Sort words",
         selectSortList,
         2,
         0,
         Run::PageHeaderPage3,
         {"", "", "Males only     12-22-2026", "RIN     Page  3 ", HEADING130, RULE129},
         {},
         9},
        {"report page header, page 3",
         familyReport,
         1,
         0,
         Run::PageHeaderPage3,
         {"", "", "  Ahnentafel  Smith family  12-22-2026   Page  3        Ann Smith", RULE79},
         {},
         7},
        {"list file header with submitter, 80 columns",
         [](Program& p) {
             // The list fields supply the heading and the submitter fields the two lines above it.
             // The gaps between the address lines widen from two to three to four blanks.
             selectSortList(p);
             submitter(p);
         },
         0,
         1,
         Run::ListFileHeader,
         {},
         {" ", " ", "PAF data prepared by: John Doe",
          "1 Main St  Springfield   IL    USA   12-22-2026", HEADING80, RULE79},
         0},
        {"list file header without submitter, 130 columns",
         selectSortList,
         0,
         2,
         Run::ListFileHeader,
         {},
         {" ", " ", "    12-22-2026", HEADING130, RULE129},
         0},
        {"list file header with only a fourth address line",
         [](Program& p) {
             selectSortList(p);
             // An empty address line takes its gap with it: "USA" alone keeps just the four blanks
             // before it. With no submitter name the "prepared by" line is left out altogether.
             p.db.submitterAddress4 = "USA";
         },
         0,
         1,
         Run::ListFileHeader,
         {},
         {" ", " ", "    USA   12-22-2026", HEADING80, RULE79},
         0},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh rig, since the counters, the printed text and the file would
        // otherwise carry over.
        OutputRig r;
        c.setUp(r.p);
        r.p.settings.printerMode = c.printerMode;
        r.p.settings.asciiFileMode = c.asciiFileMode;
        // As the output options set it on entering condensed print.
        if (c.printerMode == 2) r.rig.printer.setLineWidth(PRINTER_WIDE_WIDTH);
        switch (c.run) {
            case Run::ReportHeader:
                writeReportHeader(r.p);
                break;
            case Run::PageHeaderPage3:
                // The counter is handed over to be set by the header, while the page number is a
                // plain value. Page 3 is therefore printed although printerPage still holds 1
                // afterwards.
                printPageHeader(r.p, r.p.out.printerLine, 3);
                break;
            case Run::ListFileHeader:
                writeListFileHeader(r.p);
                break;
        }
        EXPECT_EQ(r.printed(), crlfLines(c.printer)) << c.what;
        // A case that writes no file leaves none behind, and that is compared as empty text.
        EXPECT_EQ(r.asciiFileExists() ? r.asciiFile() : "", crlfLines(c.file)) << c.what;
        EXPECT_EQ(r.p.out.printerLine, c.printerLine) << c.what;
        EXPECT_EQ(r.p.out.printerPage, 1) << c.what;
    }
}

TEST(ReportHeaders, ListHeadingOnTheScreen) {
    OutputRig r;
    selectSortList(r.p);
    r.screen().print("old text");
    // A starting value that cannot be the right answer, so the 1 expected below must have been set
    // by the call.
    int line = 17;
    showListHeading(r.p, line);
    EXPECT_EQ(line, 1);
    // The old text is gone from row 1, so the screen was cleared before the heading was printed.
    EXPECT_EQ(r.rig.row(1), "  GivenNames    Surname           RIN");
    // Column 3 holds the first letter of the heading, past its two leading blanks. The heading
    // uses the input colour, and the text colour must be back afterwards for the list lines that
    // start on row 2.
    EXPECT_EQ(r.screen().cell(1, 3).attr, colorAttribute(r.p.settings.inputColor, 0));
    EXPECT_EQ(r.screen().cursorRow(), 2);
    EXPECT_EQ(r.screen().foreground(), r.p.settings.textColor);
}

}  // namespace
