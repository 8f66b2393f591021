// The tidy tree on trees of many shapes: rows by depth, children in order, parents centred,
// no two nodes of a row closer than the gap, every subtree as close to its left siblings as the
// gap allows, and work in step with the size of the tree.
#include "tools/kinscope_chart/tidy_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double GAP = 12;
constexpr double EPSILON = 1e-6;

// A tree as the parent of each node (the root's is -1) and the width of each; parents come
// before their children.
struct Shape {
    std::vector<int> parent;
    std::vector<double> width;
};

// A fixed pseudo-random sequence, the same on every machine.
class Sequence {
  public:
    int below(int bound) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(bound));
    }

  private:
    std::uint64_t state_ = 20261231ULL;
};

Shape fromParents(const std::vector<int>& parent, double width = 30) {
    return {parent, std::vector<double>(parent.size(), width)};
}

// Each node hangs under a node already made, the widths of one to four boxes with their gaps.
Shape randomTree(int size) {
    Sequence seq;
    Shape s;
    for (int v = 0; v < size; ++v) {
        s.parent.push_back(v == 0 ? -1 : seq.below(v));
        s.width.push_back(130 + seq.below(4) * 140);
    }
    return s;
}

// The families of a generated database: each node's children come right after it, up to five.
Shape familyTree(int size) {
    Sequence seq;
    Shape s{{-1}, {270}};
    std::vector<int> open{0};
    while (static_cast<int>(s.parent.size()) < size && !open.empty()) {
        const int p = open[static_cast<std::size_t>(seq.below(static_cast<int>(open.size())))];
        s.parent.push_back(p);
        s.width.push_back(seq.below(3) == 0 ? 130 : 270);
        open.push_back(static_cast<int>(s.parent.size()) - 1);
    }
    return s;
}

// A spine down to the right, each node of it with a leaf to the left.
Shape caterpillar(int size) {
    Shape s = fromParents({-1});
    int spine = 0;
    while (static_cast<int>(s.parent.size()) + 2 <= size) {
        s.parent.push_back(spine);
        s.parent.push_back(spine);
        spine = static_cast<int>(s.parent.size()) - 1;
    }
    s.width.assign(s.parent.size(), 30);
    return s;
}

// Two deep chains that fan out at their ends, with leaves between them that must be spaced out
// evenly.
Shape chainsWithLeavesBetween(int depth, int leaves) {
    constexpr int FAN = 8;
    std::vector<int> parent{-1};
    auto chain = [&] {
        int at = 0;
        for (int d = 0; d < depth; ++d) {
            parent.push_back(at);
            at = static_cast<int>(parent.size()) - 1;
        }
        for (int k = 0; k < FAN; ++k) parent.push_back(at);
    };
    chain();
    for (int k = 0; k < leaves; ++k) parent.push_back(0);
    chain();
    return fromParents(parent);
}

Shape completeBinary(int levels) {
    std::vector<int> parent{-1};
    for (int v = 1; v < (1 << levels) - 1; ++v) parent.push_back((v - 1) / 2);
    return fromParents(parent, 50);
}

// A node without children under one with many: the smallest subtrees between two large ones.
Shape broom(int size) {
    std::vector<int> parent{-1};
    for (int v = 1; v < size / 2; ++v) parent.push_back(v - 1);
    const int handle = static_cast<int>(parent.size()) - 1;
    while (static_cast<int>(parent.size()) < size) parent.push_back(handle);
    return fromParents(parent, 20);
}

TidyTree treeOf(const Shape& s) {
    TidyTree tree;
    for (std::size_t v = 0; v < s.parent.size(); ++v) tree.add(s.parent[v], s.width[v]);
    return tree;
}

std::vector<std::vector<int>> childrenOf(const Shape& s) {
    std::vector<std::vector<int>> children(s.parent.size());
    for (std::size_t v = 1; v < s.parent.size(); ++v) {
        children[static_cast<std::size_t>(s.parent[v])].push_back(static_cast<int>(v));
    }
    return children;
}

// The leftmost and rightmost edge at each depth of a set of subtrees.
struct Contour {
    std::map<int, double> left, right;
};

void addSubtree(const Shape& s, const std::vector<std::vector<int>>& children,
                const TidyTree::Placement& p, int v, Contour& c) {
    const auto u = static_cast<std::size_t>(v);
    const int d = p.depth[u];
    const double l = p.centre[u] - s.width[u] / 2, r = p.centre[u] + s.width[u] / 2;
    c.left[d] = c.left.contains(d) ? std::min(c.left[d], l) : l;
    c.right[d] = c.right.contains(d) ? std::max(c.right[d], r) : r;
    for (int w : children[u]) addSubtree(s, children, p, w, c);
}

void expectTidy(const Shape& s, const std::string& name) {
    SCOPED_TRACE(name);
    const TidyTree::Placement p = treeOf(s).layOut(GAP);
    const auto children = childrenOf(s);
    ASSERT_EQ(p.centre.size(), s.parent.size());

    // Each generation in its row, the tree from 0 to its width.
    double left = std::numeric_limits<double>::max(), right = 0;
    for (std::size_t v = 0; v < s.parent.size(); ++v) {
        const int expected = v == 0 ? 0 : p.depth[static_cast<std::size_t>(s.parent[v])] + 1;
        EXPECT_EQ(p.depth[v], expected) << v;
        left = std::min(left, p.centre[v] - s.width[v] / 2);
        right = std::max(right, p.centre[v] + s.width[v] / 2);
    }
    EXPECT_NEAR(left, 0, EPSILON);
    EXPECT_NEAR(right, p.width, EPSILON);

    // Along a row the nodes stand in the order of a walk of the tree, children in their order:
    // no line to a child crosses another, and no two nodes come closer than the gap.
    std::vector<int> walk;
    std::function<void(int)> visit = [&](int v) {
        walk.push_back(v);
        for (int w : children[static_cast<std::size_t>(v)]) visit(w);
    };
    visit(0);
    std::map<int, std::vector<int>> rows;
    for (int v : walk) rows[p.depth[static_cast<std::size_t>(v)]].push_back(v);
    for (const auto& [depth, row] : rows) {
        for (std::size_t k = 1; k < row.size(); ++k) {
            const auto a = static_cast<std::size_t>(row[k - 1]),
                       b = static_cast<std::size_t>(row[k]);
            EXPECT_GE(p.centre[b] - p.centre[a] + EPSILON, (s.width[a] + s.width[b]) / 2 + GAP)
                << "nodes " << a << " and " << b << " of row " << depth;
        }
    }

    for (std::size_t v = 0; v < s.parent.size(); ++v) {
        const std::vector<int>& kids = children[v];
        if (kids.empty()) continue;
        const auto first = static_cast<std::size_t>(kids.front());
        const auto last = static_cast<std::size_t>(kids.back());
        EXPECT_NEAR(p.centre[v], (p.centre[first] + p.centre[last]) / 2, EPSILON) << v;
        if (kids.size() < 2) continue;
        // The last child's subtree comes as close to its left siblings' as the gap allows.
        Contour before, lastSubtree;
        for (std::size_t k = 0; k + 1 < kids.size(); ++k)
            addSubtree(s, children, p, kids[k], before);
        addSubtree(s, children, p, kids.back(), lastSubtree);
        double closest = std::numeric_limits<double>::max();
        for (const auto& [depth, edge] : lastSubtree.left) {
            if (before.right.contains(depth))
                closest = std::min(closest, edge - before.right[depth]);
        }
        EXPECT_NEAR(closest, GAP, EPSILON) << "children of " << v;
    }
}

TEST(TidyTree, LaysOutEveryShapeTidily) {
    struct Case {
        const char* name;
        Shape shape;
    };
    const Case cases[] = {
        {"one node", fromParents({-1})},
        {"three children", fromParents({-1, 0, 0, 0})},
        {"an only child under a wide parent", {{-1, 0}, {400, 30}}},
        {"grandchildren on one side", fromParents({-1, 0, 0, 1, 1, 1, 2})},
        {"a caterpillar", caterpillar(41)},
        {"two chains with leaves between", chainsWithLeavesBetween(6, 5)},
        {"a complete binary tree", completeBinary(6)},
        {"a broom", broom(40)},
        {"a random tree of mixed widths", randomTree(300)},
        {"a family tree", familyTree(300)},
    };
    for (const Case& c : cases) expectTidy(c.shape, c.name);
}

TEST(TidyTree, SpacesTheSmallSubtreesBetweenTwoLargeOnesEvenly) {
    const Shape s = chainsWithLeavesBetween(6, 5);
    const TidyTree::Placement p = treeOf(s).layOut(GAP);
    const std::vector<std::vector<int>> children = childrenOf(s);
    std::vector<double> row;
    for (int w : children[0]) row.push_back(p.centre[static_cast<std::size_t>(w)]);
    ASSERT_EQ(row.size(), 7u);
    for (std::size_t k = 2; k < row.size(); ++k) {
        EXPECT_NEAR(row[k] - row[k - 1], row[1] - row[0], EPSILON) << k;
    }
    EXPECT_GT(row[1] - row[0], 30 + GAP);  // pushed apart by the chains, not packed
}

TEST(TidyTree, RefusesAForestOrAChildBeforeItsParent) {
    TidyTree tree;
    EXPECT_THROW(tree.add(0, 10), std::logic_error);
    tree.add(-1, 10);
    EXPECT_THROW(tree.add(-1, 10), std::logic_error);
    EXPECT_THROW(tree.add(1, 10), std::logic_error);
}

// The work of the layout, counted in its steps down the contours and along the children, grows
// with the size of the tree and not faster: 1600 nodes take at most twice 16 times the steps of
// 100 nodes of the same shape.
TEST(TidyTree, WorksInTimeLinearInTheSizeOfTheTree) {
    struct Case {
        const char* name;
        std::function<Shape(int)> make;
    };
    const Case cases[] = {
        {"random", randomTree},
        {"family", familyTree},
        {"caterpillar", caterpillar},
        {"broom", broom},
        {"complete binary", [](int size) { return completeBinary(size < 1000 ? 7 : 11); }},
    };
    for (const Case& c : cases) {
        const long small = treeOf(c.make(100)).layOut(GAP).contourSteps;
        const long large = treeOf(c.make(1600)).layOut(GAP).contourSteps;
        EXPECT_GT(small, 0) << c.name;
        EXPECT_LE(large, 2 * 16 * small) << c.name << ": " << small << " and " << large;
    }
}

}  // namespace
