// Row 25 from screen to screen of a whole run: a status text stays while it holds and is gone
// from the later screens it would mislead.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/screen.h"
#include "tests/e2e/replay_directory.h"

namespace {

constexpr const char* SHOW_MARK = "== ";

struct Shown {
    std::string label;  // empty for the screen at the end of the run
    std::vector<std::string> rows;
};

// The screens the runner printed: each show's label line and its 25 rows, then the last screen.
std::vector<Shown> shownScreens(const std::string& output) {
    std::vector<Shown> screens;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (screens.empty() || screens.back().rows.size() == SCREEN_ROWS) {
            screens.push_back({});
            if (line.rfind(SHOW_MARK, 0) == 0) {
                screens.back().label = line.substr(3, line.size() - 6);
                continue;
            }
        }
        screens.back().rows.push_back(line);
    }
    return screens;
}

TEST(StatusRowEndToEnd, EachScreenShowsTheStatusTextThatStillHolds) {
    struct Case {
        const char* label;
        const char* status;  // row 25
    } cases[] = {
        {"end of the Ahnentafel", "     Ahnentafel of Håkon Lindqvåst      FINISHED!"},
        {"top menu after the Ahnentafel", ""},
        {"top menu with the printer on", "        Printer must be ON-LINE"},
        {"options from the sort screen", "         Printer must be ON-LINE"},
        {"options with the printer off again", ""},
        {"end of the RIN list", "    Identify-RIN List  RIN  1 to RIN  227"},
        {"Identify menu after the list", ""},
        {"end of the parents chart", ""},
    };
    ReplayDirectory dir;
    const ReplayResult run = dir.play(e2eFile("scripts/status_row.keys"));
    ASSERT_EQ(run.status, 0) << run.errors << run.screen;
    const std::vector<Shown> screens = shownScreens(run.screen);
    ASSERT_EQ(screens.size(), std::size(cases) + 1) << run.screen;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        ASSERT_EQ(screens[k].label, c.label);
        ASSERT_EQ(screens[k].rows.size(), std::size_t(SCREEN_ROWS)) << c.label;
        EXPECT_EQ(screens[k].rows.back(), c.status) << c.label;
    }
    // The goodbye stands alone on the last screen.
    std::string last;
    for (const std::string& row : screens.back().rows) {
        if (!row.empty()) last += row + "\n";
    }
    EXPECT_EQ(last, "Thank you for using KINSCOPE\n");
}

}  // namespace
