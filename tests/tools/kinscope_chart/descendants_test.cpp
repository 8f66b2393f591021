// The descendant chart laid out from small databases: the person at the top with the spouses
// beside, each marriage's children below in the order of their chain, a row for each
// generation, parents centred over their children, and damaged links that end.
#include "tools/kinscope_chart/descendants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/kinscope_chart/chart_fixture.h"
#include "tools/kinscope_chart/descendant_pages.h"

namespace {

// Adam (1) married Eve (2), children Cain (3), Abel (4), Seth (5) in that chain order but
// recorded out of RIN order; then Lilith (6), child Dan (7). Seth married Ruth (8): child
// Enos (9).
PafFixture twoMarriages() {
    PafFixture f;
    addPerson(f, "Adam", 'M', 0, 1);     // 1
    addPerson(f, "Eve", 'F', 0, 1);      // 2
    addPerson(f, "Cain", 'M', 1, 0, 5);  // 3, then Seth
    addPerson(f, "Abel", 'M', 1, 0, 0);  // 4, the last
    addPerson(f, "Seth", 'M', 1, 3, 4);  // 5, then Abel
    addPerson(f, "Lilith", 'F', 0, 2);   // 6
    addPerson(f, "Dan", 'M', 2);         // 7
    addPerson(f, "Ruth", 'F', 0, 3);     // 8
    addPerson(f, "Enos", 'M', 3);        // 9
    f.addMarriage({.husbandRin = 1, .wifeRin = 2, .firstChildRin = 3, .husbandNextMrin = 2});
    f.addMarriage({.husbandRin = 1, .wifeRin = 6, .firstChildRin = 7});
    f.addMarriage({.husbandRin = 5, .wifeRin = 8, .firstChildRin = 9});
    return f;
}

const ChartBox& boxOf(const Drawing& d, int rin) {
    for (const ChartBox& box : d.boxes) {
        if (box.rin == rin) return box;
    }
    throw std::runtime_error("no box of RIN " + std::to_string(rin));
}

bool says(const ChartBox& box, const std::string& text) {
    for (const ChartText& t : box.texts) {
        if (t.text == text) return true;
    }
    return false;
}

TEST(Descendants, SpousesBesideAndChildrenBelowInChainOrder) {
    OpenedFixture db(twoMarriages());
    const DescendantChart chart = gatherDescendants(db.family, 1, 4);
    std::vector<int> order;
    for (const DescendantGroup& g : chart.groups) order.push_back(g.rin);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 9, 4, 7}));
    EXPECT_EQ(chart.groups[0].spouses, (std::vector<int>{2, 6}));
    EXPECT_EQ(chart.groups[2].spouses, (std::vector<int>{8}));

    const DescendantDrawing drawn = drawDescendants(chart, db.family, "Adam");
    const Drawing& d = *drawn.drawing;
    ASSERT_EQ(d.boxes.size(), 9u);
    // A row for each generation; the spouses beside, in the order of the marriages.
    const ChartRect adam = boxOf(d, 1).rect, eve = boxOf(d, 2).rect, lilith = boxOf(d, 6).rect;
    EXPECT_EQ(eve.y, adam.y);
    EXPECT_EQ(lilith.y, adam.y);
    EXPECT_LT(adam.right(), eve.x);
    EXPECT_LT(eve.right(), lilith.x);
    for (int child : {3, 4, 5, 7}) EXPECT_GT(boxOf(d, child).rect.y, adam.bottom()) << child;
    EXPECT_GT(boxOf(d, 9).rect.y, boxOf(d, 5).rect.bottom());
    EXPECT_EQ(boxOf(d, 3).rect.y, boxOf(d, 7).rect.y);
    // The children in chain order, the first marriage's first.
    EXPECT_LT(boxOf(d, 3).rect.right(), boxOf(d, 5).rect.x);
    EXPECT_LT(boxOf(d, 8).rect.right(), boxOf(d, 4).rect.x);  // Seth's wife, then Abel
    EXPECT_LT(boxOf(d, 4).rect.right(), boxOf(d, 7).rect.x);
    // The couple is centred over the children, and the descendants are numbered.
    EXPECT_NEAR((adam.x + lilith.right()) / 2,
                (boxOf(d, 3).rect.centreX() + boxOf(d, 7).rect.centreX()) / 2, 1e-9);
    EXPECT_TRUE(says(boxOf(d, 1), "1"));
    EXPECT_TRUE(says(boxOf(d, 4), "5"));
    // Two marriage lines, and a line from the marriage's spouse to each child.
    ASSERT_EQ(d.links.size(), 2u + 1u + 5u);
    const ChartLine& toDan = d.links.back();
    EXPECT_EQ(toDan.points.front().x, lilith.centreX());
    EXPECT_EQ(toDan.points.front().y, lilith.bottom());
    EXPECT_EQ(toDan.points.back().x, boxOf(d, 7).rect.centreX());
    EXPECT_EQ(toDan.points.back().y, boxOf(d, 7).rect.y);
}

TEST(Descendants, StopsAtTheGenerationsAskedFor) {
    OpenedFixture db(twoMarriages());
    struct Case {
        int generations;
        std::size_t groups;
    } cases[] = {{1, 1}, {2, 5}, {3, 6}, {40, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(gatherDescendants(db.family, 1, c.generations).groups.size(), c.groups)
            << c.generations;
    }
}

TEST(Descendants, DrawsADescendantMetTwiceOnceInFull) {
    // Cousins marry: the couple's child is met under the husband and again under the wife.
    PafFixture f;
    addPerson(f, "Root", 'M', 0, 1);           // 1
    addPerson(f, "RootWife", 'F', 0, 1);       // 2
    addPerson(f, "Son", 'M', 1, 2, 4);         // 3
    addPerson(f, "Daughter", 'F', 1, 3, 0);    // 4
    addPerson(f, "SonWife", 'F', 0, 2);        // 5
    addPerson(f, "DaughterMan", 'M', 0, 3);    // 6
    addPerson(f, "Grandson", 'M', 2, 4);       // 7
    addPerson(f, "Granddaughter", 'F', 3, 4);  // 8
    addPerson(f, "Great", 'M', 4);             // 9
    f.addMarriage({.husbandRin = 1, .wifeRin = 2, .firstChildRin = 3});
    f.addMarriage({.husbandRin = 3, .wifeRin = 5, .firstChildRin = 7});
    f.addMarriage({.husbandRin = 6, .wifeRin = 4, .firstChildRin = 8});
    f.addMarriage({.husbandRin = 7, .wifeRin = 8, .firstChildRin = 9});
    OpenedFixture db(f);
    const DescendantChart chart = gatherDescendants(db.family, 1, 10);
    std::vector<int> order, seeNumbers;
    for (const DescendantGroup& g : chart.groups) {
        order.push_back(g.rin);
        seeNumbers.push_back(g.seeNumber);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 7, 9, 4, 8, 9}));
    EXPECT_EQ(seeNumbers, (std::vector<int>{0, 0, 0, 0, 0, 0, 4}));
    const DescendantDrawing drawn = drawDescendants(chart, db.family, "");
    int seeBoxes = 0;
    for (const ChartBox& box : drawn.drawing->boxes) seeBoxes += says(box, "see number 4");
    EXPECT_EQ(seeBoxes, 1);
}

TEST(Descendants, EndsLoopingChainsAtTheFirstRepeat) {
    // The children's chain leads back to the first child, the marriage chain back to the first
    // marriage, and the second child is recorded as the father of the whole family.
    PafFixture f;
    addPerson(f, "Father", 'M', 0, 1);
    addPerson(f, "Mother", 'F', 0, 1);
    addPerson(f, "First", 'M', 1, 0, 4);
    addPerson(f, "Second", 'M', 1, 2, 3);
    f.addMarriage({.husbandRin = 1, .wifeRin = 2, .firstChildRin = 3, .husbandNextMrin = 1});
    f.addMarriage({.husbandRin = 4, .firstChildRin = 1, .husbandNextMrin = 2});
    OpenedFixture db(f);
    const DescendantChart chart = gatherDescendants(db.family, 1, MAX_INDIVIDUALS);
    std::vector<int> order;
    for (const DescendantGroup& g : chart.groups) order.push_back(g.rin);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 1}));
    EXPECT_EQ(chart.groups.back().seeNumber, 1);
    EXPECT_EQ(chart.groups[0].spouses, (std::vector<int>{2}));
}

TEST(DescendantPages, ScaleAWideTreeToThePaperAndTileAWiderOne) {
    auto drawingOf = [](double width, double height) {
        return DescendantDrawing{std::make_shared<Drawing>(), width, height};
    };
    const PageFormat a4 = pageFormat(Paper::A4, false);
    const double room = a4.width - 2 * PAGE_MARGIN;
    struct Case {
        const char* name;
        double width, height;
        std::size_t pages;
        double scale;
        double pageWidth;
    } cases[] = {
        {"a small tree: a page its own size", 300, 200, 1, 1, 300 + 2 * PAGE_MARGIN},
        {"as wide as the paper", room, 200, 1, 1, a4.width},
        {"wider: scaled to the paper", room / 0.8, 200, 1, 0.8, a4.width},
        {"at the least text size", room / 0.75, 200, 1, 0.75, a4.width},
        // Three parts across and two down at the least text size, after the page map.
        {"wider still: tiled", 2.5 * room / 0.75, 1.5 * (a4.height - 2 * PAGE_MARGIN) / 0.75, 1 + 6,
         0.75, a4.width},
        // Parts down the page at the scale that fits the width.
        {"too long for one page", 100, 20 * (a4.height - 2 * PAGE_MARGIN), 1 + 20, 1, a4.width},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ChartPage> pages =
            pageDescendants(drawingOf(c.width, c.height), a4, "Title");
        ASSERT_EQ(pages.size(), c.pages);
        const ChartPage& last = pages.back();
        EXPECT_NEAR(last.width, c.pageWidth, 1e-9);
        EXPECT_NEAR(last.views.front().scale, c.scale, 1e-9);
        if (c.pages == 1) {
            EXPECT_NEAR(last.height, c.height * c.scale + 2 * PAGE_MARGIN, 1e-9);
            continue;
        }
        // Every part of the chart is on a page, cut to the page's room, with crop marks.
        for (std::size_t p = 1; p < pages.size(); ++p) {
            const PageView& view = pages[p].views.front();
            EXPECT_TRUE(view.clipped);
            EXPECT_EQ(pages[p].views.back().drawing->marks.size(), 8u);
        }
        const PageView& corner = last.views.front();
        EXPECT_LE(corner.offsetX + c.width * corner.scale, corner.clip.right() + 1e-9);
        EXPECT_LE(corner.offsetY + c.height * corner.scale, corner.clip.bottom() + 1e-9);
        EXPECT_EQ(pages.front().views.front().drawing->labels.size(), 1 + pages.size() - 1);
    }
}

}  // namespace
