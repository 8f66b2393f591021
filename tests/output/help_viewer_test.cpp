// The help viewer over KINSCOPE.HLP.
#include <gtest/gtest.h>

#include "platform/fatal.h"
#include "tests/output/help_fixture.h"
#include "tests/output/output_rig.h"

namespace {

const std::string TITLE = "                           KINSCOPE PROGRAM HELP               Page ";

// Writes the help file on construction, so that it is there before the viewer opens it.
struct HelpRig : OutputRig {
    explicit HelpRig(const std::string& file) { rig.dir.write(HELP_FILE_NAME, file); }
    // Runs the viewer with the keys given; returns the screens shown at each key.
    const std::vector<ScreenRows>& show(int page, const std::vector<std::string>& keyList) {
        for (const std::string& key : keyList) keys.push(key);
        showHelp(p, page);
        // The viewer must use up the whole list, so a test has to end it with the key that leaves
        // the viewer.
        EXPECT_EQ(keys.remaining(), 0u);
        return keys.seen;
    }
};

TEST(HelpViewer, PageBeyondTheCountShowsTheLastPage) {
    HelpRig r(completeHelpFile(8));
    const auto& seen = r.show(10, {"H"});  // "H" on the last page returns
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0][1], TITLE + " 8");
    EXPECT_EQ(seen[0][2], helpLine(8, 1));
    // The 21 text lines of a page fill rows 2 to 22, between the title and the two key hints.
    EXPECT_EQ(seen[0][22], helpLine(8, 21));
}

TEST(HelpViewer, PageLayoutAndColours) {
    HelpRig r(completeHelpFile(8));
    // The h moves from page 1 to page 2 and Esc leaves. The count follows the page number on page
    // 1 but not on page 2.
    const auto& seen = r.show(1, {"h", ESC});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0][1], TITLE + " 1 of  8");  // cut at 80 columns
    EXPECT_EQ(seen[1][1], TITLE + " 2");
    EXPECT_EQ(seen[1][2], helpLine(2, 1));
    for (const ScreenRows& page : seen) {
        EXPECT_EQ(page[23], std::string(22, ' ') + "Press H for next page of HELP");
        EXPECT_EQ(page[24], std::string(22, ' ') + "Press any other key to return to menu");
    }
    const Screen& screen = r.screen();
    // The last page is still on the screen after the viewer has returned, so its colours can be
    // read cell by cell.
    const int frame = r.p.display.menuFrameColor, bar = r.p.display.barAttribute;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        const int expected = row == 23 || row == 24 ? bar : frame;
        EXPECT_EQ(screen.rowAttributes(row), std::string(80, static_cast<char>(expected))) << row;
    }
    EXPECT_EQ(screen.rowText(25), std::string(80, ' '));
    const Settings& s = r.p.settings;
    // The viewer draws in its own colours and must put back those of the settings before it
    // returns.
    EXPECT_EQ(screen.foreground(), s.textColor);
    EXPECT_EQ(screen.background(), s.backgroundColor);
    EXPECT_EQ(screen.border(), s.borderColor);
}

TEST(HelpViewer, OnlyHTurnsThePage) {
    struct Case {
        std::string key;
        bool turns;
    };
    const Case cases[] = {
        {"H", true},
        {"h", true},
        {ENTER, false},
        {ESC, false},
        {"x", false},
        {" ", false},
        {extendedKey(scan::UP), false},  // scan code 72 is "H"
    };
    for (const Case& c : cases) {
        // Prints Enter, Esc and the extended key in readable form if a case fails.
        SCOPED_TRACE(::testing::PrintToString(c.key));
        HelpRig r(completeHelpFile(3));
        std::vector<std::string> keyList{c.key};
        // A key that turns the page leaves the viewer open, so one more is needed to close it.
        if (c.turns) keyList.push_back(ENTER);
        const auto& seen = r.show(2, keyList);
        ASSERT_EQ(seen.size(), c.turns ? 2u : 1u);
        EXPECT_EQ(seen[0][2], helpLine(2, 1));
        if (c.turns) {
            EXPECT_EQ(seen[1][2], helpLine(3, 1));
        }
    }
}

TEST(HelpViewer, LinesAreCutOrFilledToTheRow) {
    // 82 characters, of which a row can hold 80: the 79 L and the X.
    const std::string longLine = std::string(79, 'L') + "XYZ";
    std::string file = "HLP02\r\n*01\r\n";
    for (int k = 0; k < HELP_PAGE_LINES; ++k) file += longLine + "\r\n";
    file += "*02\nshort\n";  // bare line feeds end lines as well
    // Twenty empty lines complete page 2, since "short" is the first of its 21.
    for (int k = 1; k < HELP_PAGE_LINES; ++k) file += "\n";
    HelpRig r(file);
    const auto& seen = r.show(1, {"H", "H"});
    ASSERT_EQ(seen.size(), 2u);
    // Page 2 follows a page whose lines filled the whole row, so anything left over from it would
    // show in these 75 blanks.
    EXPECT_EQ(r.screen().rowText(2), "short" + std::string(75, ' '));
    EXPECT_EQ(seen[0][2], longLine.substr(0, 80));
    for (int row = 3; row <= 22; ++row) EXPECT_EQ(seen[1][static_cast<std::size_t>(row)], "");
}

TEST(HelpViewer, AFileThatEndsEarlyShowsWhatItHas) {
    struct Case {
        int wanted;
        int pageShown;
    };
    // The file claims 4 pages, but page 2 has 5 lines and nothing follows.
    const Case cases[] = {{2, 2}, {3, 2}, {4, 2}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        HelpRig r(helpFile(4, {21, 5}));
        // On page 2 this H returns, because the file has no further page even though the count
        // says 4.
        std::vector<std::string> keyList{"H"};
        if (c.pageShown == 1) keyList.push_back("H");  // to page 2, then the file has ended
        const auto& seen = r.show(c.wanted, keyList);
        const ScreenRows& last = seen.back();
        EXPECT_EQ(last[1], TITLE + " 2");
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(last[static_cast<std::size_t>(1 + k)], helpLine(2, k));
        for (int row = 7; row <= 22; ++row) EXPECT_EQ(last[static_cast<std::size_t>(row)], "");
        EXPECT_EQ(seen.size(), c.pageShown == 1 ? 2u : 1u);
    }

    // Without a page count the viewer still shows one screen with empty text, and H leaves it.
    HelpRig damaged("no page count\r\n");
    const auto& seen = damaged.show(1, {"H"});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0][2], "");
}

TEST(HelpViewer, HWalksTheSuppliedFileToItsLastPage) {
    OutputRig r;
    r.rig.installDataFiles();
    // Nine of them turn the pages from 1 to 10 and the tenth leaves.
    r.keys.push(10, "H");  // on page 10, the last, "H" returns
    showHelp(r.p, 1);
    ASSERT_EQ(r.keys.seen.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        const std::string page = std::to_string(k + 1);
        EXPECT_EQ(r.keys.seen[k][1], TITLE + " " + page + (k == 0 ? " of  10" : "")) << page;
    }
    EXPECT_EQ(r.keys.remaining(), 0u);
}

TEST(HelpViewer, MissingHelpFileIsFatal) {
    OutputRig r;
    // Caught by hand because the test also checks which file the error names.
    try {
        showHelp(r.p, 1);
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.place(), HELP_FILE_NAME);
    }
}

}  // namespace
