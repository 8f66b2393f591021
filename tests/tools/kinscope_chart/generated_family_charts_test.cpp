// Both charts of the generated 1600-person family, a closed community whose people marry
// distant cousins and marry again: no two boxes of a page overlap, and every line joins two
// boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "paf/database.h"
#include "platform/files.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/large_family.h"
#include "tools/kinscope_chart/descendants.h"
#include "tools/kinscope_chart/pedigree.h"

namespace {

constexpr double NEAR = 1e-6;

struct GeneratedFamily : ::testing::Test {
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        const BuildReport built =
            buildPafDatabase(largeFamilyGedcom(LARGE_FAMILY_SIZE), dir_->path(), BuildOptions{});
        ASSERT_TRUE(built.built) << built.error;
        db_ = new PafDatabase;
        ASSERT_EQ(openDatabase(*db_, HostFileSystem(), dir_->str() + "/"), DatabaseOpen::Opened);
    }
    static void TearDownTestSuite() {
        delete db_;
        delete dir_;
    }
    static TempDir* dir_;
    static PafDatabase* db_;
};
TempDir* GeneratedFamily::dir_ = nullptr;
PafDatabase* GeneratedFamily::db_ = nullptr;

// No two boxes share any room: the boxes from the left, each against those that start before
// it ends.
void expectNoOverlaps(const Drawing& d) {
    std::vector<ChartRect> boxes;
    for (const ChartBox& box : d.boxes) boxes.push_back(box.rect);
    std::sort(boxes.begin(), boxes.end(),
              [](const ChartRect& a, const ChartRect& b) { return a.x < b.x; });
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size() && boxes[b].x < boxes[a].right() - NEAR; ++b) {
            const bool apart =
                boxes[b].y >= boxes[a].bottom() - NEAR || boxes[a].y >= boxes[b].bottom() - NEAR;
            EXPECT_TRUE(apart) << boxes[a].x << "," << boxes[a].y << " and " << boxes[b].x << ","
                               << boxes[b].y;
        }
    }
}

bool onEdge(const ChartRect& r, const ChartPoint& p) {
    const bool acrossX = p.x >= r.x - NEAR && p.x <= r.right() + NEAR;
    const bool acrossY = p.y >= r.y - NEAR && p.y <= r.bottom() + NEAR;
    return (acrossY && (std::abs(p.x - r.x) < NEAR || std::abs(p.x - r.right()) < NEAR)) ||
           (acrossX && (std::abs(p.y - r.y) < NEAR || std::abs(p.y - r.bottom()) < NEAR));
}

// Every line starts on one box's edge and ends on another's.
void expectLinksJoinBoxes(const Drawing& d) {
    for (const ChartLine& link : d.links) {
        int from = -1, to = -1;
        for (std::size_t b = 0; b < d.boxes.size(); ++b) {
            if (from < 0 && onEdge(d.boxes[b].rect, link.points.front()))
                from = static_cast<int>(b);
            if (to < 0 && onEdge(d.boxes[b].rect, link.points.back())) to = static_cast<int>(b);
        }
        EXPECT_GE(from, 0);
        EXPECT_GE(to, 0);
        EXPECT_NE(from, to);
    }
}

TEST_F(GeneratedFamily, DescendantChartOfAFounderOverEveryGeneration) {
    ChartFamily family(*db_);
    const DescendantChart chart = gatherDescendants(family, 1, MAX_INDIVIDUALS);
    EXPECT_GT(chart.groups.size(), 1000u);
    const DescendantDrawing drawn = drawDescendants(chart, family, "Title");
    expectNoOverlaps(*drawn.drawing);
    expectLinksJoinBoxes(*drawn.drawing);
    // Each descendant is drawn in full once.
    std::map<int, int> full;
    for (const DescendantGroup& g : chart.groups) {
        if (g.seeNumber == 0) ++full[g.rin];
    }
    for (const auto& [rin, count] : full) EXPECT_EQ(count, 1) << rin;
}

TEST_F(GeneratedFamily, PedigreeOfFourteenGenerations) {
    ChartFamily family(*db_);
    const PedigreeChart chart = gatherPedigree(family, db_->individualCount, 14, 5);
    EXPECT_GT(chart.pages.size(), 100u);
    const std::vector<ChartPage> pages =
        drawPedigree(chart, family, pageFormat(Paper::A4, false), "Title");
    for (const ChartPage& page : pages) {
        const Drawing& d = *page.views.front().drawing;
        expectNoOverlaps(d);
        expectLinksJoinBoxes(d);
        for (const ChartBox& box : d.boxes) {
            EXPECT_GE(box.rect.x, 0);
            EXPECT_LE(box.rect.right(), page.width);
            EXPECT_GE(box.rect.y, 0);
            EXPECT_LE(box.rect.bottom(), page.height);
        }
    }
}

}  // namespace
