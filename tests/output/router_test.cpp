#include "output/router.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "output/report_headers.h"
#include "tests/output/output_rig.h"

namespace {

const std::string RULE79(79, '-');

// The line is passed through outputLine and not as an argument, so it has to be filled again
// before each call.
void emit(Program& p, const std::string& text) {
    p.out.outputLine = text;
    emitLine(p);
}

// Printing needs both a nonzero echoToPrinter and a printer mode, while the file depends on its
// mode alone. In the row 1, 0, 2, 1 the printer is on but gets nothing, and the file still gets
// the line.
TEST(Router, EmitLineGoesToTheSinksItsSwitchesSelect) {
    struct Case {
        int echoToScreen, echoToPrinter, printerMode, asciiFileMode;
        bool onScreen, onPrinter, inFile;
    } cases[] = {
        {1, 1, 0, 0, true, false, false},  {1, 1, 1, 0, true, true, false},
        {1, 0, 2, 1, true, false, true},   {0, 1, 1, 2, false, true, true},
        {2, -1, 1, 0, false, true, false},  // only 1 shows; any nonzero echo prints
    };
    for (const Case& c : cases) {
        OutputRig r;
        r.p.out.echoToScreen = c.echoToScreen;
        r.p.out.echoToPrinter = c.echoToPrinter;
        r.p.settings.printerMode = c.printerMode;
        r.p.settings.asciiFileMode = c.asciiFileMode;
        emit(r.p, "Smith, Ann");
        // The four switch values run together name the failing row, as "1021" for the third.
        std::string where = std::to_string(c.echoToScreen) + std::to_string(c.echoToPrinter) +
                            std::to_string(c.printerMode) + std::to_string(c.asciiFileMode);
        EXPECT_EQ(r.rig.row(1) == "Smith, Ann", c.onScreen) << where;
        EXPECT_EQ(r.printed(), c.onPrinter ? "Smith, Ann\r\n" : "") << where;
        EXPECT_EQ(r.asciiFileExists(), c.inFile) << where;
        if (c.inFile) {
            EXPECT_EQ(r.asciiFile(), "Smith, Ann\r\n") << where;
        }
        // The text is used up even when the screen did not show it, but screenLine moves on only
        // for a line that was shown.
        EXPECT_EQ(r.p.out.outputLine, "") << where;
        EXPECT_EQ(r.p.out.screenLine, c.onScreen ? 1 : 0) << where;
    }
}

TEST(Router, QuitLeftInReplyAbandonsBeforeAnyOtherSink) {
    for (int echoToScreen : {0, 1}) {
        OutputRig r;
        r.p.out.echoToScreen = echoToScreen;
        r.p.settings.printerMode = 1;
        r.p.settings.asciiFileMode = 1;
        r.p.out.reply = Answer::Quit;
        r.p.out.outputLine = "left over";
        EXPECT_THROW(emitLine(r.p), ReturnToTopMenu);
        EXPECT_THROW(emitBlankLine(r.p), ReturnToTopMenu);
        EXPECT_EQ(r.p.out.outputLine, "left over");
        EXPECT_EQ(r.printed(), "");
        EXPECT_FALSE(r.asciiFileExists());
    }
}

TEST(Router, PrinterAndFileLineIgnoresEchoToPrinterAndReply) {
    OutputRig r;
    r.p.settings.printerMode = 1;
    r.p.settings.asciiFileMode = 1;
    r.p.out.echoToPrinter = 0;
    r.p.out.reply = Answer::Quit;
    r.p.out.outputLine = " 12 Smith, Ann";
    emitLineToPrinterAndFile(r.p);
    EXPECT_EQ(r.printed(), " 12 Smith, Ann\r\n");
    EXPECT_EQ(r.asciiFile(), " 12 Smith, Ann\r\n");
    EXPECT_EQ(r.rig.row(1), "");
    EXPECT_EQ(r.p.out.outputLine, "");
    EXPECT_EQ(r.p.out.printerLine, 0);

    r.p.settings.printerMode = 0;
    r.p.settings.asciiFileMode = 0;
    r.p.out.outputLine = "not sent";
    emitLineToPrinterAndFile(r.p);
    EXPECT_EQ(r.printed(), " 12 Smith, Ann\r\n");
    EXPECT_EQ(r.asciiFile(), " 12 Smith, Ann\r\n");
}

TEST(Router, PrinterPageHoldsFiftyThreeLinesThenFormFeedAndTheNextHeader) {
    OutputRig r;
    r.p.settings.printerMode = 1;
    r.p.out.reportTitle = " Ahnentafel";
    r.p.db.databaseTitle = "Family";
    r.p.out.subjectName = "Ann Smith";
    writeReportHeader(r.p);
    // The 54 lines are more than the screen has rows, and paging there must not interrupt the
    // printer test.
    suppressScreenPaging(r.p);
    for (int k = 1; k <= 54; ++k) emit(r.p, "line " + std::to_string(k));

    auto header = [](int page) {
        return crlfLines({"", "",
                          "  Ahnentafel  Family  12-22-2026   Page  " + std::to_string(page) +
                              "        Ann Smith",
                          RULE79});
    };
    std::string expected = header(1);
    for (int k = 1; k <= 53; ++k) expected += "line " + std::to_string(k) + "\r\n";
    // The form feed has a line end of its own, ahead of the header's two blank lines.
    expected += "\f\r\n" + header(2) + "line 54\r\n";
    EXPECT_EQ(r.printed(), expected);
    EXPECT_EQ(r.p.out.printerPage, 2);
    EXPECT_EQ(r.p.out.printerLine, 8);
}

TEST(Router, BlankLineIsCountedAfterItIsPrinted) {
    OutputRig r;
    r.p.settings.printerMode = 1;
    r.p.settings.asciiFileMode = 1;
    r.p.out.echoToPrinter = 0;  // the blank line prints whatever the echo says
    r.p.out.reportTitle = "T";
    // The first blank line takes the counter from 59 to 60, which still fits. The second is
    // printed at the foot of the old page and only then counted, so the form feed and header
    // follow it and the counter ends at 7 + 1 = 8.
    r.p.out.printerLine = 59;
    r.p.out.outputLine = "kept";
    emitBlankLine(r.p);
    EXPECT_EQ(r.printed(), "\r\n");
    EXPECT_EQ(r.p.out.printerLine, 60);
    emitBlankLine(r.p);
    EXPECT_EQ(r.printed(),
              "\r\n\r\n\f\r\n" + crlfLines({"", "", " T    12-22-2026   Page  2        ", RULE79}));
    EXPECT_EQ(r.p.out.printerLine, 8);
    // The file has no pages: it gets the two blank lines but neither form feed nor header.
    EXPECT_EQ(r.asciiFile(), "\r\n\r\n");
    EXPECT_EQ(r.p.out.outputLine, "kept");
    EXPECT_EQ(r.p.out.screenLine, 2);
}

TEST(Router, CountingUsesTheCountersItIsGiven) {
    OutputRig r;
    r.p.settings.printerMode = 1;
    r.p.out.reportKind = ReportKind::SelectSort;
    r.p.headings.selectDescription = "All";
    r.p.headings.sortDescription = "RIN";
    r.p.headings.heading80 = " Heading";
    int line = 60, page = 4;
    countPrinterLine(r.p, line, page);
    EXPECT_EQ(line, 10);
    EXPECT_EQ(page, 5);
    EXPECT_EQ(r.p.out.printerPage, 1);
    EXPECT_EQ(r.p.out.printerLine, 0);
    EXPECT_EQ(r.printed(), "\f\r\n" + crlfLines({"", "", "Select All     12-22-2026",
                                                 "Sort RIN     Page  5 ", " Heading", RULE79}));
}

}  // namespace
