// Column headings: the default sets, the two heading makers and the heading-set menu.
#include "output/headings.h"

#include <gtest/gtest.h>

#include <span>

#include "paf/text.h"
#include "tests/output/help_fixture.h"
#include "tests/output/output_rig.h"

namespace {

// Returns the heading rows held in an order list. Entry 0 is skipped because the lists count from
// 1, and the first 0 ends the list; a full list has no 0 and is read to its end.
std::vector<int> orderOf(std::span<const int> order) {
    std::vector<int> rows;
    for (int row : order.subspan(1)) {
        if (row == 0) break;
        rows.push_back(row);
    }
    return rows;
}

// Joins the table texts independently of the code under test, to give the heading that an order
// must produce.
std::string headingOf(const std::vector<int>& rows) {
    std::string heading;
    for (int row : rows) heading += HeadingItemTable[static_cast<std::size_t>(row)].text;
    return heading;
}

// Each answer typed as a line ended by Enter.
void answer(WatchingKeyboard& keys, const std::vector<std::string>& answers) {
    for (const std::string& text : answers) {
        // Keys go in one character at a time, as they are typed. An empty answer is Enter alone,
        // which ends a heading maker.
        for (char c : text) keys.push(std::string(1, c));
        keys.push(ENTER);
    }
}

std::vector<std::string> rowAnswers(const std::vector<int>& rows) {
    std::vector<std::string> answers;
    answers.reserve(rows.size());
    for (int row : rows) answers.push_back(std::to_string(row));
    return answers;
}

TEST(HeadingItems, TextsAreAsWideAsTheirColumns) {
    // Starts at 1, since 0 is the end mark in the order lists and not an item to print.
    for (int row = 1; row < HEADING_ITEM_COUNT; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(static_cast<int>(HeadingItemTable[static_cast<std::size_t>(row)].text.size()),
                  HeadingItemTable[static_cast<std::size_t>(row)].columns);
    }
}

TEST(HeadingSets, DefaultSetsGiveTheirOrdersAndWidths) {
    struct Case {
        int set80, set130;
        std::vector<int> order80;
        std::size_t width80;
        std::vector<int> order130;
        std::size_t width130;
    };
    // Both selectors are set in each case, so one call of buildHeadings is checked for the
    // 80-column and the 130-column heading together.
    const Case cases[] = {
        {0, 0, {1, 3, 4, 5, 6, 7}, 79, {11, 2, 3, 4, 5, 7, 8, 9}, 130},
        {1, 1, {11, 2, 3, 4, 6, 7}, 75, {1, 3, 4, 10, 5, 6, 7}, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set80);
        OutputRig r;
        r.p.headings.listOrder80.fill(12);  // a longer order before: no entry of it may stay
        r.p.headings.listOrder130.fill(12);
        r.p.headings.headingSet80 = c.set80;
        r.p.headings.headingSet130 = c.set130;
        buildHeadings(r.p);
        const HeadingState& h = r.p.headings;
        EXPECT_EQ(orderOf(h.listOrder80), c.order80);
        EXPECT_EQ(orderOf(h.listOrder130), c.order130);
        EXPECT_EQ(h.heading80, headingOf(c.order80));
        EXPECT_EQ(h.heading80.size(), c.width80);
        EXPECT_EQ(h.heading130, headingOf(c.order130));
        EXPECT_EQ(h.heading130.size(), c.width130);
        // The order text follows the 80-column heading even though both headings were built.
        EXPECT_EQ(h.headingOrderText, collapseBlanks(h.heading80));
    }
    OutputRig r;
    // The fields get values other than 0 first, so that the reset by initHeadingTables can be
    // seen.
    r.p.settings.asciiFileMode = 2;
    r.p.settings.spreadsheetFileOn = 1;
    r.p.headings.headingSet80 = r.p.headings.headingSet130 = 3;
    initHeadingTables(r.p);
    EXPECT_EQ(r.p.settings.asciiFileMode, 0);
    EXPECT_EQ(r.p.settings.spreadsheetFileOn, 0);
    EXPECT_EQ(r.p.headings.headingSet80, 0);
    EXPECT_EQ(r.p.headings.headingSet130, 0);
}

TEST(HeadingMakers, ColumnLimits) {
    struct Case {
        bool wide;
        std::vector<int> accepted;  // ends the maker with Enter
        int columns;
    };
    // These are the widest headings accepted: 79 columns for the narrow maker and 131 for the wide
    // one. One column more is refused, as the next test shows.
    const Case cases[] = {
        {false, {1, 3, 4, 5, 6, 7}, 79},
        {true, {10, 1, 2, 3, 6, 7, 12}, 131},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        OutputRig r;
        answer(r.keys, rowAnswers(c.accepted));
        answer(r.keys, {""});
        c.wide ? makeHeading130(r.p) : makeHeading80(r.p);
        const HeadingState& h = r.p.headings;
        // The two lists are arrays, so one branch is made a span to give the conditional a type
        // that the other can convert to.
        EXPECT_EQ(orderOf(c.wide ? std::span<const int>(h.listOrder130) : h.listOrder80),
                  c.accepted);
        const std::string& heading = c.wide ? h.heading130 : h.heading80;
        EXPECT_EQ(heading, headingOf(c.accepted));
        EXPECT_EQ(static_cast<int>(heading.size()), c.columns);
        // Selector 3 stands for a heading the user has made, as against the default sets 0 and 1.
        EXPECT_EQ(c.wide ? h.headingSet130 : h.headingSet80, 3);
        EXPECT_EQ(r.rig.bell.count, 0);
        // The last screen shows the columns used so far and the heading as built.
        const ScreenRows& last = r.keys.seen.back();
        EXPECT_EQ(last[2], "  " + std::to_string(c.columns) + "  columns used for:");
        // The wide heading is shown with its runs of blanks collapsed, the narrow one as it is.
        // The first 20 characters are enough to tell them apart.
        EXPECT_EQ(last[3].substr(0, 20),
                  (c.wide ? collapseBlanks(heading) : heading).substr(0, 20));
    }
}

// Notes the screen at each pause, so the message shown before it can be read.
class WatchingClock : public FixedClock {
  public:
    // Keeps only a reference, so the screen must outlive the clock.
    explicit WatchingClock(const Screen& screen) : screen_(screen) {}
    void wait(int seconds) override {
        // The base class still has to record the pause, because the test reads waits as well as
        // the screens.
        FixedClock::wait(seconds);
        std::string rows;
        for (int row = 1; row <= SCREEN_ROWS; ++row) rows += screen_.rowText(row) + "\n";
        screens.push_back(rows);
    }
    std::vector<std::string> screens;

  private:
    const Screen& screen_;
};

TEST(HeadingMakers, ExceedingTheLimitStartsAgainEmpty) {
    struct Case {
        bool wide;
        std::vector<int> rows;  // the last one exceeds the limit
        const char* message;
    };
    const Case cases[] = {
        {false, {1, 3, 4, 5, 6, 7, 12}, "EXCEEDED 80 COLUMNS! TRY AGAIN"},  // 81 columns
        {false, {1, 2, 3, 3, 3}, "EXCEEDED 80 COLUMNS! TRY AGAIN"},         // 80 columns
        {true, {10, 1, 2, 4, 3}, "EXCEEDED 131 COLUMNS! TRY AGAIN"},        // 132 columns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        OutputRig r;
        WatchingClock clock(r.screen());
        // A second Program on the same devices, but with the watching clock. The makers change the
        // headings of p here, not those of r.p.
        Program p{Platform{r.rig.screen, r.keys, r.rig.bell, clock, r.rig.memory, r.rig.files,
                           r.rig.printer}};
        answer(r.keys, rowAnswers(c.rows));
        // Meant for the restarted maker: one item of 6 columns, then Enter to finish. If the
        // rejected rows were kept, the order and the heading below would hold more than item 3.
        answer(r.keys, {"3", ""});
        c.wide ? makeHeading130(p) : makeHeading80(p);
        const HeadingState& h = p.headings;
        // Exactly one pause of 2 seconds. The test must stop if there was none, since the next
        // line reads the first noted screen.
        ASSERT_EQ(clock.waits, std::vector<int>{2});
        EXPECT_NE(clock.screens[0].find(std::string(c.message) + " "), std::string::npos);
        EXPECT_EQ(r.rig.bell.count, 1);
        EXPECT_EQ(orderOf(c.wide ? std::span<const int>(h.listOrder130) : h.listOrder80),
                  std::vector<int>{3});
        EXPECT_EQ(c.wide ? h.heading130 : h.heading80, "  RIN ");
        if (c.wide) {
            // The reduced form has its blanks collapsed, so the two in front of RIN become one.
            EXPECT_EQ(h.heading130Reduced, " RIN ");
        }
        // The restarted maker counts from 0 again.
        EXPECT_EQ(r.keys.seen[r.keys.seen.size() - 3][2], "  0  columns used for:");
    }
}

TEST(HeadingMakers, AnswersOutsideTheRowsAreRefused) {
    OutputRig r;
    // Rows 2 and 4 are taken, the latter despite its leading blank. The answers 0, 14, x and -3
    // are refused with a beep each, and 13 ends the maker just as an empty line does.
    answer(r.keys, {"2", "0", "14", "x", "-3", " 4", "13"});
    makeHeading80(r.p);
    EXPECT_EQ(orderOf(r.p.headings.listOrder80), (std::vector<int>{2, 4}));
    EXPECT_EQ(r.rig.bell.count, 4);
    EXPECT_EQ(r.keys.remaining(), 0u);

    // Enter at once leaves an empty heading in force.
    OutputRig empty;
    // Selector 2 makes buildHeadings run the maker, which reads the Enter and leaves the selector
    // at 3.
    empty.p.headings.headingSet80 = 2;
    answer(empty.keys, {""});
    buildHeadings(empty.p);
    EXPECT_EQ(empty.p.headings.headingSet80, 3);
    EXPECT_EQ(empty.p.headings.heading80, "");
    EXPECT_EQ(empty.p.headings.headingOrderText, "");
    EXPECT_EQ(empty.p.headings.listOrder80[1], 0);
}

TEST(HeadingMakers, AFullOrderTakesNoFurtherItem) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        const std::size_t size = wide ? LIST_ORDER130_SIZE : LIST_ORDER80_SIZE;
        OutputRig r;
        // Item 12 is only two blanks wide, so the list fills up before the column limit is
        // reached. The one answer too many causes the single beep, and the heading is 2 * size
        // blanks.
        answer(r.keys, std::vector<std::string>(size + 1, "12"));
        answer(r.keys, {""});
        wide ? makeHeading130(r.p) : makeHeading80(r.p);
        const HeadingState& h = r.p.headings;
        EXPECT_EQ(orderOf(wide ? std::span<const int>(h.listOrder130) : h.listOrder80),
                  std::vector<int>(size, 12));
        EXPECT_EQ((wide ? h.heading130 : h.heading80), std::string(2 * size, ' '));
        EXPECT_EQ(r.rig.bell.count, 1);
    }
}

class HeadingMenu : public ::testing::Test {
  protected:
    // The files must exist before the menu runs: record 8 gives its title row, and the ten help
    // pages let its help choice show page 10. The headings are built first, so each test starts
    // from the default sets.
    HeadingMenu() {
        writeConfiguration(r.rig.dir, {{8, "ORDER OF OUTPUT HEADINGS"}, {9, "pick one"}});
        r.rig.dir.write(HELP_FILE_NAME, completeHelpFile(10));
        buildHeadings(r.p);
    }

    // The colour of the first cell of the screen row that starts with text, or -1.
    static int colorOfRow(const Screen& screen, const std::string& text) {
        for (int row = 1; row < SCREEN_ROWS; ++row) {
            if (screen.rowText(row).starts_with(text)) return screen.cell(row, 1).attr & 0x0F;
        }
        return -1;
    }

    OutputRig r;
};

TEST_F(HeadingMenu, ChoicesSetTheSelectorsAndRebuild) {
    // Choices 1 to 3 belong to the 80-column heading and 4 to 6 to the 130-column one. The
    // selectors count from 0, so 2 and 5 both store 1.
    r.keys.push("2");
    r.keys.push("5");
    r.keys.push("x");  // beeps
    r.keys.push("Q");
    runHeadingMenu(r.p);
    const HeadingState& h = r.p.headings;
    EXPECT_EQ(h.headingSet80, 1);
    EXPECT_EQ(h.headingSet130, 1);
    EXPECT_EQ(orderOf(h.listOrder80), (std::vector<int>{11, 2, 3, 4, 6, 7}));
    EXPECT_EQ(orderOf(h.listOrder130), (std::vector<int>{1, 3, 4, 10, 5, 6, 7}));
    EXPECT_EQ(h.headingOrderText, collapseBlanks(h.heading80));
    EXPECT_EQ(r.rig.bell.count, 1);

    // The example lines of the sets in force are in inputColor, the others in textColor.
    const Screen& screen = r.screen();
    const int input = r.p.settings.inputColor, text = r.p.settings.textColor;
    // This example line and the fourth one below differ in the blanks before RIN, three here and
    // four there, so the spacing in these texts matters.
    EXPECT_EQ(colorOfRow(screen, "    GivenNames   Surname   RIN"), text);
    EXPECT_EQ(colorOfRow(screen, "    IDNum    Surname"), input);
    EXPECT_EQ(colorOfRow(screen, "    IDNum  Surname GivenNames"), text);
    EXPECT_EQ(colorOfRow(screen, "    GivenNames   Surname    RIN"), input);
    EXPECT_EQ(screen.rowText(1).substr(0, 24), "ORDER OF OUTPUT HEADINGS");
}

TEST_F(HeadingMenu, AMadeHeadingIsShownUnderItsChoice) {
    // Choice 3 opens the narrow maker, which takes rows 3 and 11 and ends at the empty line.
    // Choice 6 opens the wide one, which takes 12 and 3 and ends at 13. Esc then leaves the menu.
    r.keys.push("3");
    answer(r.keys, {"3", "11"});
    answer(r.keys, {""});
    r.keys.push("6");
    answer(r.keys, {"12", "3"});
    answer(r.keys, {"13"});
    r.keys.push(ESC);
    runHeadingMenu(r.p);
    const HeadingState& h = r.p.headings;
    EXPECT_EQ(h.headingSet80, 3);
    EXPECT_EQ(h.headingSet130, 3);
    EXPECT_EQ(h.heading80, "  RIN  ID Number ");
    // Item 12 adds two blanks in front of the two that begin the RIN text, which makes four.
    EXPECT_EQ(h.heading130, "    RIN ");
    EXPECT_EQ(h.heading130Reduced, " RIN ");
    // The screen at the final Esc, when the menu has been drawn again after both makers. Its rows
    // come without trailing blanks, so the expected lines below lack the one that ends each
    // heading.
    const ScreenRows& menu = r.keys.seen.back();
    auto below = [&](const std::string& choice) {
        for (std::size_t row = 1; row + 1 < menu.size(); ++row) {
            if (menu[row] == choice) return menu[row + 1];
        }
        return std::string("(choice not shown)");
    };
    EXPECT_EQ(below(" 3  Set 80-column headings ...you make."), "  RIN  ID Number");
    EXPECT_EQ(below(" 6  Set 130-column headings ...you make."), "    RIN");
    EXPECT_EQ(colorOfRow(r.screen(), "  RIN  ID Number"), r.p.settings.inputColor);
}

TEST_F(HeadingMenu, HelpKeysShowPageTen) {
    for (const char* key : {"7", "H"}) {
        SCOPED_TRACE(key);
        // Both keys run on the same rig, so the screens of the first pass must go before they are
        // counted again.
        r.keys.seen.clear();
        r.keys.push(key);
        r.keys.push(ENTER);  // leaves the help page
        r.keys.push("0");
        runHeadingMenu(r.p);
        // The menu, the help page, and the menu again once Enter has left the help.
        ASSERT_EQ(r.keys.seen.size(), 3u);
        EXPECT_EQ(r.keys.seen[1][2], "page 10 line 1");
        EXPECT_EQ(r.keys.seen[2][1], "ORDER OF OUTPUT HEADINGS");
    }
    EXPECT_EQ(r.rig.bell.count, 0);
}

}  // namespace
