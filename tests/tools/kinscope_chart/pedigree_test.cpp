// The pedigree chart laid out from small databases: generations in columns, father above
// mother, Ahnentafel numbers, a person met twice, links that loop, and the numbering of the
// charts that continue a pedigree of ten generations.
#include "tools/kinscope_chart/pedigree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/tools/kinscope_chart/chart_fixture.h"

namespace {

// Person 1 with parents 2 and 3; 2 with parents 4 and 5; 3 with the mother 6 only.
PafFixture threeGenerations() {
    PafFixture f;
    addPerson(f, "Child", 'M', 1);
    addPerson(f, "Father", 'M', 2, 1);
    addPerson(f, "Mother", 'F', 3, 1);
    addPerson(f, "Grandfather", 'M', 0, 2);
    addPerson(f, "Grandmother", 'F', 0, 2);
    addPerson(f, "Nana", 'F', 0, 3);
    f.addMarriage({.husbandRin = 2, .wifeRin = 3, .firstChildRin = 1});
    f.addMarriage({.husbandRin = 4, .wifeRin = 5, .firstChildRin = 2});
    f.addMarriage({.wifeRin = 6, .firstChildRin = 3});
    return f;
}

// Every person of `generations` generations has both parents: 2^generations - 1 people, the
// person of Ahnentafel number n being RIN n.
PafFixture completePedigree(int generations) {
    PafFixture f;
    const int people = (1 << generations) - 1;
    const int parented = (1 << (generations - 1)) - 1;
    for (int n = 1; n <= people; ++n) {
        addPerson(f, "P" + std::to_string(n), n % 2 == 0 || n == 1 ? 'M' : 'F',
                  n <= parented ? n : 0, n > 1 ? n / 2 : 0);
    }
    for (int n = 1; n <= parented; ++n) {
        f.addMarriage({.husbandRin = 2 * n, .wifeRin = 2 * n + 1, .firstChildRin = n});
    }
    return f;
}

const ChartText* textOf(const ChartBox& box, const std::string& text) {
    for (const ChartText& t : box.texts) {
        if (t.text == text) return &t;
    }
    return nullptr;
}

const ChartBox* boxOf(const Drawing& d, int rin) {
    for (const ChartBox& box : d.boxes) {
        if (box.rin == rin) return &box;
    }
    return nullptr;
}

bool overlap(const ChartRect& a, const ChartRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(Pedigree, PutsEachGenerationInItsColumnFatherAboveMother) {
    OpenedFixture db(threeGenerations());
    const PedigreeChart chart = gatherPedigree(db.family, 1, 5, 5);
    ASSERT_EQ(chart.pages.size(), 1u);
    struct Expected {
        std::uint64_t number;
        int rin, column, row;
    };
    const Expected expected[] = {{1, 1, 0, 0}, {2, 2, 1, 0}, {3, 3, 1, 1},
                                 {4, 4, 2, 0}, {5, 5, 2, 1}, {7, 6, 2, 3}};
    const PedigreePage& page = chart.pages.front();
    ASSERT_EQ(page.slots.size(), std::size(expected));
    for (std::size_t s = 0; s < page.slots.size(); ++s) {
        const PedigreeSlot& slot = page.slots[s];
        EXPECT_EQ(chart.entries[slot.entry].number, expected[s].number) << s;
        EXPECT_EQ(chart.entries[slot.entry].rin, expected[s].rin) << s;
        EXPECT_EQ(slot.column, expected[s].column) << s;
        EXPECT_EQ(slot.row, expected[s].row) << s;
    }
    EXPECT_EQ(page.columns, 5);

    const std::vector<ChartPage> pages =
        drawPedigree(chart, db.family, pageFormat(Paper::A4, false), "Title");
    ASSERT_EQ(pages.size(), 1u);
    const Drawing& d = *pages[0].views[0].drawing;
    ASSERT_EQ(d.boxes.size(), 6u);
    for (std::size_t a = 0; a < d.boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < d.boxes.size(); ++b) {
            EXPECT_FALSE(overlap(d.boxes[a].rect, d.boxes[b].rect)) << a << " " << b;
        }
    }
    // Columns left to right, father above mother, a child between its parents.
    const ChartRect child = boxOf(d, 1)->rect, father = boxOf(d, 2)->rect,
                    mother = boxOf(d, 3)->rect, grandfather = boxOf(d, 4)->rect;
    EXPECT_LT(child.right(), father.x);
    EXPECT_EQ(father.x, mother.x);
    EXPECT_LT(father.right(), grandfather.x);
    EXPECT_LT(father.bottom(), child.y);
    EXPECT_GT(mother.y, child.bottom());
    EXPECT_NEAR(child.centreY(), (father.centreY() + mother.centreY()) / 2, 1e-9);
    // The numbers in the corners; one line from a child to each parent.
    EXPECT_NE(textOf(*boxOf(d, 6), "7"), nullptr);
    EXPECT_NE(textOf(*boxOf(d, 1), "1"), nullptr);
    ASSERT_EQ(d.links.size(), 5u);
    for (const ChartLine& link : d.links) {
        const ChartPoint from = link.points.front(), to = link.points.back();
        int joined = 0;
        for (const ChartBox& box : d.boxes) {
            if ((from.x == box.rect.right() && from.y == box.rect.centreY()) ||
                (to.x == box.rect.x && to.y == box.rect.centreY()))
                ++joined;
        }
        EXPECT_EQ(joined, 2);
    }
}

TEST(Pedigree, DrawsAPersonMetTwiceOnceInFull) {
    // The parents are cousins: their fathers 4 and 6 are brothers, sons of 8 and 9.
    PafFixture f;
    addPerson(f, "Child", 'F', 1);       // 1
    addPerson(f, "Father", 'M', 2, 1);   // 2
    addPerson(f, "Mother", 'F', 3, 1);   // 3
    addPerson(f, "Uncle", 'M', 4, 2);    // 4
    addPerson(f, "Aunt", 'F', 0, 2);     // 5
    addPerson(f, "Brother", 'M', 4, 3);  // 6
    addPerson(f, "Wife", 'F', 0, 3);     // 7
    addPerson(f, "Old", 'M', 0, 4);      // 8
    addPerson(f, "Olda", 'F', 0, 4);     // 9
    f.addMarriage({.husbandRin = 2, .wifeRin = 3, .firstChildRin = 1});
    f.addMarriage({.husbandRin = 4, .wifeRin = 5, .firstChildRin = 2});
    f.addMarriage({.husbandRin = 6, .wifeRin = 7, .firstChildRin = 3});
    f.addMarriage({.husbandRin = 8, .wifeRin = 9, .firstChildRin = 4});
    OpenedFixture db(f);
    const PedigreeChart chart = gatherPedigree(db.family, 1, 5, 5);
    std::map<std::uint64_t, const PedigreeEntry*> byNumber;
    for (const PedigreeEntry& e : chart.entries) byNumber[e.number] = &e;
    ASSERT_TRUE(byNumber.contains(8) && byNumber.contains(12));
    EXPECT_EQ(byNumber[8]->rin, 8);
    EXPECT_EQ(byNumber[8]->seeNumber, 0u);
    EXPECT_EQ(byNumber[12]->rin, 8);
    EXPECT_EQ(byNumber[12]->seeNumber, 8u);
    EXPECT_EQ(byNumber[13]->seeNumber, 9u);

    const std::vector<ChartPage> pages =
        drawPedigree(chart, db.family, pageFormat(Paper::A4, false), "");
    int seeBoxes = 0;
    for (const ChartBox& box : pages[0].views[0].drawing->boxes) {
        if (textOf(box, "see number 8") != nullptr || textOf(box, "see number 9") != nullptr)
            ++seeBoxes;
    }
    EXPECT_EQ(seeBoxes, 2);
}

TEST(Pedigree, EndsALoopOfLinksAtTheFirstRepeat) {
    // A damaged database: the person is recorded as the father of the own father.
    PafFixture f;
    addPerson(f, "Son", 'M', 1, 2);
    addPerson(f, "Father", 'M', 2, 1);
    f.addMarriage({.husbandRin = 2, .firstChildRin = 1});
    f.addMarriage({.husbandRin = 1, .firstChildRin = 2});
    OpenedFixture db(f);
    const PedigreeChart chart = gatherPedigree(db.family, 1, MOST_ANCESTOR_GENERATIONS, 5);
    ASSERT_EQ(chart.entries.size(), 3u);
    EXPECT_EQ(chart.entries[2].number, 4u);
    EXPECT_EQ(chart.entries[2].seeNumber, 1u);
    EXPECT_EQ(chart.pages.size(), 1u);
}

TEST(Pedigree, NumbersTheChartsThatContinueTenGenerations) {
    OpenedFixture db(completePedigree(10));
    struct Continuation {
        int chart;
        int fromChart;
        std::uint64_t firstNumber;
        int columns;
    };
    struct Case {
        const char* name;
        Paper paper;
        bool landscape;
        std::size_t charts;
        std::vector<Continuation> some;
    };
    const Case cases[] = {
        // 16 charts go on from the first, and from each of them 16 more.
        {"portrait",
         Paper::A4,
         false,
         1 + 16 + 256,
         {{1, 0, 1, 5}, {2, 1, 16, 5}, {17, 1, 31, 5}, {18, 2, 256, 2}, {273, 17, 511, 2}}},
        {"landscape", Paper::A4, true, 1 + 32, {{1, 0, 1, 6}, {2, 1, 32, 5}, {33, 1, 63, 5}}},
        {"A3", Paper::A3, false, 1 + 32, {{33, 1, 63, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PedigreeChart chart =
            gatherPedigree(db.family, 1, 10, pedigreeColumns(c.paper, c.landscape));
        ASSERT_EQ(chart.pages.size(), c.charts);
        for (const Continuation& k : c.some) {
            const PedigreePage& page = chart.pages[static_cast<std::size_t>(k.chart - 1)];
            EXPECT_EQ(page.chart, k.chart);
            EXPECT_EQ(page.fromChart, k.fromChart) << k.chart;
            EXPECT_EQ(chart.entries[page.slots.front().entry].number, k.firstNumber) << k.chart;
            EXPECT_EQ(page.columns, k.columns) << k.chart;
        }
        // Each chart's first person says on which chart the line continues.
        for (const PedigreePage& page : chart.pages) {
            const PedigreeEntry& first = chart.entries[page.slots.front().entry];
            if (page.chart > 1) {
                EXPECT_EQ(first.continuedOn, page.chart);
            }
        }
    }

    // The boxes carry the numbering: "continued on chart n" in the last column, "from chart
    // m" at the start of the later chart.
    const PedigreeChart chart = gatherPedigree(db.family, 1, 10, 5);
    const std::vector<ChartPage> pages =
        drawPedigree(chart, db.family, pageFormat(Paper::A4, false), "Ten");
    ASSERT_EQ(pages.size(), 273u);
    const Drawing& first = *pages[0].views[0].drawing;
    EXPECT_NE(textOf(*boxOf(first, 16), "continued on chart 2"), nullptr);
    EXPECT_NE(textOf(*boxOf(first, 31), "continued on chart 17"), nullptr);
    const Drawing& second = *pages[1].views[0].drawing;
    EXPECT_NE(textOf(*boxOf(second, 16), "from chart 1"), nullptr);
    EXPECT_NE(textOf(*boxOf(second, 256), "continued on chart 18"), nullptr);
    const Drawing& last = *pages[272].views[0].drawing;
    EXPECT_NE(textOf(*boxOf(last, 511), "from chart 17"), nullptr);
    EXPECT_EQ(last.boxes.size(), 3u);
    bool labelled = false;
    for (const ChartText& t : last.labels) labelled = labelled || t.text == "chart 273";
    EXPECT_TRUE(labelled);
}

}  // namespace
