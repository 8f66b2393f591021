// Texts fitted to their room with Pango in DejaVu Sans: kept when they fit, else cut with "…"
// to the longest start that fits, never wider than the room.
#include "tools/kinscope_chart/text_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextFit, ShortensWithAnEllipsisToTheRoom) {
    ChartFonts fonts;
    TextFitter fitter(fonts);
    const std::string name = "Temperance Clarissa NETTLEFOLD-ABERG";
    const double whole = fitter.width(name, 8, true);
    ASSERT_GT(whole, 100);
    EXPECT_LT(fitter.width(name, 6, true), whole);
    EXPECT_LT(fitter.width(name, 8, false), whole);

    struct Case {
        double room;
        const char* expected;  // nullptr: a start of the name and "…"
    };
    const Case cases[] = {{whole, name.c_str()},
                          {whole + 50, name.c_str()},
                          {whole - 1, nullptr},
                          {60, nullptr},
                          {8, "…"},
                          {1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const std::string fitted = fitter.fitted(name, 8, true, c.room);
        EXPECT_LE(fitter.width(fitted, 8, true), c.room);
        if (c.expected != nullptr) {
            EXPECT_EQ(fitted, c.expected);
            continue;
        }
        ASSERT_TRUE(fitted.ends_with("…")) << fitted;
        const std::string start = fitted.substr(0, fitted.size() - std::string("…").size());
        EXPECT_EQ(name.rfind(start, 0), 0u) << fitted;
        EXPECT_NE(start.back(), ' ');
        // One letter more would not fit.
        std::size_t more = start.size();
        while (name[more] == ' ') ++more;
        EXPECT_GT(fitter.width(name.substr(0, more + 1) + "…", 8, true), c.room);
    }
    // A letter of two bytes is never cut in half.
    const std::string fitted = fitter.fitted("ÅÅÅÅÅÅÅÅÅÅÅÅ", 8, false, 30);
    EXPECT_EQ(fitted.size() % 2, 1u);  // pairs of bytes and the three of "…"
}

TEST(TextFit, FitsEveryTextOfAChartOnce) {
    ChartFonts fonts;
    TextFitter fitter(fonts);
    auto drawing = std::make_shared<Drawing>();
    drawing->labels.push_back({"A title far too long for its room", 0, 10, 11, true,
                               TextAnchor::Start, Ink::Text, 60, 0});
    ChartBox box;
    box.texts.push_back({"Anna", 0, 10, 8, false, TextAnchor::Start, Ink::Text, 100, 0});
    drawing->boxes.push_back(box);
    Chart chart{"", {{100, 100, {PageView{drawing}, PageView{drawing}}}}};
    fitChart(chart, fitter);
    const ChartText& title = drawing->labels.front();
    EXPECT_TRUE(title.text.ends_with("…"));
    EXPECT_LE(title.width, 60);
    EXPECT_GT(title.width, 40);
    EXPECT_EQ(drawing->boxes.front().texts.front().text, "Anna");
    EXPECT_NEAR(drawing->boxes.front().texts.front().width, fitter.width("Anna", 8, false), 1e-9);
}

}  // namespace
