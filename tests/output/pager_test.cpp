#include "output/pager.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "output/router.h"
#include "tests/output/output_rig.h"

namespace {

constexpr int LAST_STORED_ROW = STORED_PAGE_FIRST_ROW + STORED_PAGE_ROWS - 1;

void emitLines(Program& p, int count, const std::string& prefix) {
    for (int k = 1; k <= count; ++k) {
        p.out.outputLine = prefix + std::to_string(k);
        emitLine(p);
    }
}

// Emits numbered lines until the pager stops (a key is read); returns how many went out.
int linesUntilStop(OutputRig& r) {
    std::size_t stops = r.keys.seen.size();
    int lines = 0;
    // A stop is noticed by a new entry in keys.seen. The count includes the line that caused it,
    // and the limit of 1000 ends the loop if no stop ever comes.
    while (r.keys.seen.size() == stops && lines < 1000) {
        r.p.out.outputLine = "line " + std::to_string(++lines);
        emitLine(r.p);
    }
    return lines;
}

// One pager stop over a screen whose row 2 says which page it is, in a colour of its own.
void stopOnPage(OutputRig& r, int pageNumber) {
    r.screen().clear();
    r.screen().locate(2, 1);
    r.screen().setForeground(pageNumber % 16);
    r.screen().print("page " + std::to_string(pageNumber));
    int line = 0;
    pageScreen(r.p, pageNumber, line, r.p.out.screenPage);
}

std::string prompt(int count, bool more, bool previous) {
    return " " + std::to_string(count) + "  records - " + (more ? "MORE - " : "NO more! - ") +
           (previous ? "(P)revious page, " : "") + "(Enter) to Cont., (Q) to Quit";
}

TEST(Pager, StopsAfterTwentyOneLinesBelowTheHeadingAndGoesOnOnAFreshPage) {
    OutputRig r;
    r.p.out.reportTitle = "Test report";
    r.p.out.recordCount = 25;
    r.keys.push(2, ENTER);

    // The first page counts from 0, so it stops after 22 lines; later pages after 21.
    emitLines(r.p, 22, "A");
    ASSERT_EQ(r.keys.seen.size(), 1u);
    emitLines(r.p, 21, "B");
    ASSERT_EQ(r.keys.seen.size(), 2u);

    const ScreenRows& atStop = r.keys.seen[1];
    EXPECT_EQ(atStop[1], "Test report");
    // The 21 lines fill rows 2 to 22 below the heading. Row 23 stays empty and row 24 takes the
    // prompt.
    for (int k = 1; k <= 21; ++k) EXPECT_EQ(atStop[k + 1], "B" + std::to_string(k));
    EXPECT_EQ(atStop[23], "");
    EXPECT_EQ(atStop[24], prompt(25, true, true));

    emitLines(r.p, 1, "C");
    EXPECT_EQ(r.rig.row(1), "Test report");
    EXPECT_EQ(r.rig.row(2), "C1");
    EXPECT_EQ(r.screen().cell(1, 1).attr, colorAttribute(r.p.settings.inputColor, 0));
    EXPECT_EQ(r.screen().foreground(), r.p.settings.textColor);
    EXPECT_EQ(r.p.out.screenPage, 3);
    // A later page starts its count at 1, so one line makes 2. Reaching 22 then takes 21 lines,
    // against 22 on the first page, which starts at 0.
    EXPECT_EQ(r.p.out.screenLine, 2);
}

TEST(Pager, ScreenHeadingIsTheListHeadingForSelectSortElseTheReportTitle) {
    struct Case {
        ReportKind reportKind;
        const char* expected;
    } cases[] = {{ReportKind::SelectSort, "  GivenNames  RIN"},
                 {ReportKind::Ahnentafel, " Ahnentafel"},
                 {ReportKind::Identify, " Ahnentafel"}};
    for (const Case& c : cases) {
        OutputRig r;
        r.p.out.reportKind = c.reportKind;
        r.p.out.reportTitle = " Ahnentafel";
        r.p.headings.heading80 = "  GivenNames  RIN";
        r.keys.push(ENTER);
        emitLines(r.p, 22, "A");
        EXPECT_EQ(r.rig.row(1), c.expected) << "report kind " << static_cast<int>(c.reportKind);
    }
}

TEST(Pager, PromptShowsTheStoredCountAndWhatTheUserMayDo) {
    struct Case {
        int count;
        StatusFlag statusFlag;
        int earlierStops;
        std::string expected;
    } cases[] = {
        {25, StatusFlag::None, 0, prompt(25, true, false)},
        {7, StatusFlag::ToFormats, 0, prompt(7, false, false)},
        {1234, StatusFlag::None, 1, prompt(1234, true, true)},
        {0, StatusFlag::NoMore, 2, prompt(0, false, true)},
    };
    for (const Case& c : cases) {
        OutputRig r;
        r.keys.push(c.earlierStops + 1, ENTER);
        for (int k = 1; k <= c.earlierStops; ++k) stopOnPage(r, k);
        r.p.out.statusFlag = c.statusFlag;
        int line = 0;
        pageScreen(r.p, c.count, line, r.p.out.screenPage);
        EXPECT_EQ(r.keys.seen.back()[24], c.expected) << c.count;
        EXPECT_EQ(keyText(r.p.out.reply), ENTER) << "Enter on the newest page returns as typed";
        EXPECT_EQ(r.p.out.screenPage, c.earlierStops + 2);
        EXPECT_EQ(r.screen().cell(24, 2).attr, colorAttribute(r.p.settings.promptColor, 0));
    }
}

TEST(Pager, KeysAtTheNewestPage) {
    struct Case {
        std::vector<std::string> keys;
        std::string reply;
    } cases[] = {
        {{"Q"}, "Q"},     {{"q"}, "Q"},
        {{ESC}, "Q"},     {{"c"}, "C"},
        {{ENTER}, ENTER}, {{"X", extendedKey(scan::UP), ENTER}, ENTER},  // other keys ask again
    };
    for (const Case& c : cases) {
        OutputRig r;
        for (const std::string& key : c.keys) r.keys.push(key);
        stopOnPage(r, 1);
        EXPECT_EQ(keyText(r.p.out.reply), c.reply);
        EXPECT_EQ(r.keys.seen.size(), c.keys.size());
        EXPECT_EQ(r.rig.bell.count, 0);
    }
}

TEST(Pager, QuitAbandonsTheReportKeepingTheLineBeingEmitted) {
    for (const std::string& key : {std::string("q"), ESC}) {
        OutputRig r;
        r.p.settings.asciiFileMode = 1;
        r.keys.push(key);
        EXPECT_THROW(emitLines(r.p, 22, "A"), ReturnToTopMenu);
        EXPECT_EQ(keyText(r.p.out.reply), "Q");
        EXPECT_EQ(r.p.out.outputLine, "A22");
        std::string file = r.asciiFile();
        EXPECT_NE(file.find("A21\r\n"), std::string::npos);
        EXPECT_EQ(file.find("A22"), std::string::npos);
    }
}

TEST(Pager, PreviousAtTheFirstStopOfTheRunBeepsAndTheOutputGoesOn) {
    OutputRig r;
    r.keys.push("p");
    emitLines(r.p, 23, "A");
    EXPECT_EQ(r.rig.bell.count, 1);
    EXPECT_EQ(r.keys.seen.size(), 1u);
    EXPECT_EQ(keyText(r.p.out.reply), "P");
    EXPECT_EQ(r.rig.row(2), "A23");
}

// A line of the given width that says which line it is: "L<n>" and then dots.
std::string labelledLine(int n, std::size_t width) {
    std::string line = "L" + std::to_string(n) + " ";
    line.resize(width, '.');
    return line;
}

// The count starts at 1 and a line adds the rows it takes; the stop comes at 22 or more. Lines of
// 81 and 160 characters both take two rows, so 11 of them bring the count to 23. Lines of 80 take
// one row, so 21 bring it to 22.
TEST(Pager, LinesWiderThanTheScreenCountTheRowsTheyTakeSoEveryLineIsSeenAtAStop) {
    struct Case {
        std::vector<std::size_t> widths;  // the lines emitted on a fresh page, in order
        std::size_t beforeStop;           // lines shown when the pager stops
    } cases[] = {
        {std::vector<std::size_t>(30, 80), 21},
        {std::vector<std::size_t>(30, 81), 11},
        {std::vector<std::size_t>(30, 160), 11},
        {std::vector<std::size_t>(30, 6), 21},
        // 20 short lines, then one of three rows: it would scroll row 2 away, so the pager
        // stops before it and it opens the next page.
        {[] {
             std::vector<std::size_t> w(20, 10);
             w.push_back(161);
             w.push_back(10);
             return w;
         }(),
         20},
    };
    for (const Case& c : cases) {
        OutputRig r;
        r.p.out.reportTitle = "T";
        r.keys.push(2, ENTER);
        r.screen().clear();
        r.screen().print("T");
        r.screen().newLine();
        r.p.out.screenLine = 1;  // as after a stop
        std::size_t emitted = 0;
        // Ends at the first stop. If the widths run out before that, the assertion on the number
        // of reads fails.
        while (r.keys.seen.empty() && emitted < c.widths.size()) {
            r.p.out.outputLine = labelledLine(static_cast<int>(emitted + 1), c.widths[emitted]);
            emitLine(r.p);
            ++emitted;
        }
        const std::string what = std::to_string(c.widths.back()) + " wide";
        ASSERT_EQ(r.keys.seen.size(), 1u) << what;
        // A stop before a line comes when it is emitted, so it is not among those shown.
        const std::size_t shown = c.beforeStop;
        // In the mixed case 21 lines have been emitted but only 20 are on the screen.
        EXPECT_GE(emitted, shown) << what;
        const ScreenRows& atStop = r.keys.seen[0];
        int row = 2;
        for (std::size_t k = 0; k < shown; ++k) {
            const std::string label = "L" + std::to_string(k + 1) + " ";
            EXPECT_EQ(atStop[static_cast<std::size_t>(row)].rfind(label, 0), 0u)
                << what << ", line " << k + 1 << " on row " << row;
            row += screenRows(c.widths[k]);
        }
        // row is now the first row below the lines. After 11 lines of two rows it is 2 + 22 = 24,
        // which is the prompt's own row, so the text ends just above it.
        EXPECT_LE(row, PAGER_PROMPT_ROW) << what << ": nothing scrolled away";
        EXPECT_EQ(atStop[1], "T") << what;
    }
}

TEST(Pager, PrinterOrFileOnLetsTheScreenScrollFor321Lines) {
    struct Case {
        int printerMode;
        int asciiFileMode;
        int firstStop;  // lines up to and including the one that stops
        int nextStop;
    } cases[] = {
        {0, 0, 22, 21},
        {1, 0, 322, 322},
        {0, 1, 322, 322},
        {2, 2, 322, 322},
    };
    for (const Case& c : cases) {
        OutputRig r;
        r.p.settings.printerMode = c.printerMode;
        r.p.settings.asciiFileMode = c.asciiFileMode;
        r.keys.push(2, ENTER);
        // Called once, yet the second stop also comes only after 322 lines, so the effect outlasts
        // a stop. With printer and file both off it changes nothing: 22 lines, then 21.
        suppressScreenPaging(r.p);
        EXPECT_EQ(linesUntilStop(r), c.firstStop) << c.printerMode << c.asciiFileMode;
        EXPECT_EQ(linesUntilStop(r), c.nextStop) << c.printerMode << c.asciiFileMode;
    }
}

// Widths of lines: count lines of each width, in order.
std::vector<std::size_t> widthsOf(std::initializer_list<std::pair<int, std::size_t>> runs) {
    std::vector<std::size_t> widths;
    for (const auto& [count, width] : runs) widths.insert(widths.end(), count, width);
    return widths;
}

TEST(Pager, AStretchWithoutStopsRunsForItsLinesAndThenEveryLineCountedIsKept) {
    struct Case {
        int start;                        // the screen line the stretch starts from
        std::vector<std::size_t> widths;  // the lines emitted, in order
        std::size_t emittedAtStop;        // the line being emitted when the pager stops
        std::size_t shown;                // lines on the screen at the stop
        std::size_t firstKept;            // every line from this one on is on the stopped page
    } cases[] = {
        // The stretch counts lines, however many rows each takes; from line 0 on rows count.
        {SUPPRESSED_SCREEN_LINE, widthsOf({{400, 10}}), 322, 322, 301},
        {SUPPRESSED_SCREEN_LINE, widthsOf({{400, 100}}), 311, 311, 301},
        {-200, widthsOf({{300, 10}}), 222, 222, 201},
        {-200, widthsOf({{300, 100}}), 211, 211, 201},
        // 21 rows counted after the stretch, then a line of two rows: the 22 rows a stop keeps
        // cannot hold it too, so the pager stops before it.
        {SUPPRESSED_SCREEN_LINE, widthsOf({{321, 10}, {2, 100}}), 322, 321, 301},
    };
    for (const Case& c : cases) {
        OutputRig r;
        r.keys.push(ENTER);
        r.p.out.screenLine = c.start;
        std::size_t emitted = 0;
        while (r.keys.seen.empty() && emitted < c.widths.size()) {
            r.p.out.outputLine = labelledLine(static_cast<int>(emitted + 1), c.widths[emitted]);
            emitLine(r.p);
            ++emitted;
        }
        const std::string what = std::to_string(c.start) + ", " + std::to_string(c.widths.size()) +
                                 " lines ending " + std::to_string(c.widths.back()) + " wide";
        ASSERT_EQ(r.keys.seen.size(), 1u) << what;
        EXPECT_EQ(emitted, c.emittedAtStop) << what;
        const ScreenRows& atStop = r.keys.seen[0];
        // The last line shown ends on row 23; the lines before it stand above it.
        int row = LAST_STORED_ROW + 1;
        for (std::size_t n = c.shown; n >= c.firstKept; --n) {
            row -= screenRows(c.widths[n - 1]);
            ASSERT_GE(row, STORED_PAGE_FIRST_ROW) << what << ": line " << n << " scrolled away";
            EXPECT_EQ(atStop[static_cast<std::size_t>(row)].rfind("L" + std::to_string(n) + " ", 0),
                      0u)
                << what << ", line " << n << " on row " << row;
        }
    }
}

TEST(Pager, NinthStopDropsTheOldestPageAndPreviousStepsBackSevenTimes) {
    OutputRig r;
    r.p.out.reportTitle = "Pages";
    r.keys.push(9, ENTER);
    for (int k = 1; k <= 9; ++k) stopOnPage(r, k);
    ASSERT_EQ(r.p.pages.pagesStored, PAGE_HISTORY_SIZE);
    ASSERT_EQ(r.p.pages.pageShown, PAGE_HISTORY_SIZE);
    for (int entry = 1; entry <= PAGE_HISTORY_SIZE; ++entry) {
        EXPECT_EQ(r.p.pages.entries[entry].recordCount, entry + 1);
        EXPECT_EQ(r.p.pages.entries[entry].chars.substr(0, 6), "page " + std::to_string(entry + 1));
    }

    // Tenth stop: the history holds pages 3..10; eight P's reach page 3 and then beep.
    r.keys.push(8, "P");
    r.keys.push(8, ENTER);
    std::size_t first = r.keys.seen.size();
    stopOnPage(r, 10);
    ASSERT_EQ(r.keys.seen.size(), first + 16);
    for (int back = 1; back <= 7; ++back) {
        const ScreenRows& shown = r.keys.seen[first + back];
        int pageNumber = 10 - back;
        EXPECT_EQ(shown[1], "Pages");
        EXPECT_EQ(shown[2], "page " + std::to_string(pageNumber));
        EXPECT_EQ(shown[24], prompt(pageNumber, true, back < 7));
    }
    EXPECT_EQ(r.rig.bell.count, 1);
    EXPECT_EQ(r.keys.seen[first + 8][2], "page 3");
    // Going forward again restores each page's cells, attributes included.
    EXPECT_EQ(r.keys.seen[first + 9][2], "page 4");
    EXPECT_EQ(r.keys.seen[first + 15][2], "page 10");
    EXPECT_EQ(r.screen().cell(2, 1).attr, colorAttribute(10, r.p.settings.backgroundColor));
    EXPECT_EQ(keyText(r.p.out.reply), ENTER);
}

TEST(Pager, StopAfterPagingBackAndQuitOverwritesTheNewestEntry) {
    OutputRig r;
    r.keys.push(7, ENTER);
    for (int k = 1; k <= 7; ++k) stopOnPage(r, k);
    r.keys.push("P");
    r.keys.push("P");
    r.keys.push("Q");
    stopOnPage(r, 8);
    ASSERT_EQ(r.p.pages.pageShown, 6);
    ASSERT_EQ(keyText(r.p.out.reply), "Q");

    // A later report: its first stop shows the earlier pages under its own heading.
    r.p.out.reportTitle = "Later report";
    r.keys.push("P");
    r.keys.push(2, ENTER);
    stopOnPage(r, 9);
    const int expectedCounts[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
    for (int entry = 1; entry <= PAGE_HISTORY_SIZE; ++entry) {
        EXPECT_EQ(r.p.pages.entries[entry].recordCount, expectedCounts[entry]) << entry;
    }
    const ScreenRows& previous = r.keys.seen[r.keys.seen.size() - 2];
    EXPECT_EQ(previous[1], "Later report");
    EXPECT_EQ(previous[2], "page 7");
}

}  // namespace
