#include "tools/kinscope_chart/tidy_tree.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
constexpr int NONE = -1;

// The working values of the first walk, one of each per node.
struct Walk {
    const std::vector<double>& width;
    const std::vector<int>& parent;
    const std::vector<int>& firstChild;
    const std::vector<int>& lastChild;
    const std::vector<int>& nextSibling;
    const std::vector<int>& previousSibling;
    const std::vector<int>& number;
    double gap;
    std::vector<double> prelim, mod, shift, change;
    std::vector<int> thread, ancestor;
    long steps = 0;

    Walk(const std::vector<double>& widths, const std::vector<int>& parents,
         const std::vector<int>& firstChildren, const std::vector<int>& lastChildren,
         const std::vector<int>& nextSiblings, const std::vector<int>& previousSiblings,
         const std::vector<int>& numbers, double room)
        : width(widths),
          parent(parents),
          firstChild(firstChildren),
          lastChild(lastChildren),
          nextSibling(nextSiblings),
          previousSibling(previousSiblings),
          number(numbers),
          gap(room),
          prelim(widths.size(), 0),
          mod(widths.size(), 0),
          shift(widths.size(), 0),
          change(widths.size(), 0),
          thread(widths.size(), NONE),
          ancestor(widths.size()) {
        for (std::size_t v = 0; v < ancestor.size(); ++v) ancestor[v] = static_cast<int>(v);
    }

    double distance(int a, int b) const { return (width[a] + width[b]) / 2 + gap; }
    int nextLeft(int v) const { return firstChild[v] != NONE ? firstChild[v] : thread[v]; }
    int nextRight(int v) const { return lastChild[v] != NONE ? lastChild[v] : thread[v]; }

    void moveSubtree(int left, int right, double amount) {
        const double subtrees = number[right] - number[left];
        change[right] -= amount / subtrees;
        shift[right] += amount;
        change[left] += amount / subtrees;
        prelim[right] += amount;
        mod[right] += amount;
    }

    // The node's subtree against the forest of its left siblings' subtrees, row by row down
    // their facing contours; returns the default ancestor for the next sibling.
    int apportion(int v, int defaultAncestor) {
        const int w = previousSibling[v];
        if (w == NONE) return defaultAncestor;
        int insideRight = v, outsideRight = v;
        int insideLeft = w, outsideLeft = firstChild[parent[v]];
        double sumInsideRight = mod[insideRight], sumOutsideRight = mod[outsideRight];
        double sumInsideLeft = mod[insideLeft], sumOutsideLeft = mod[outsideLeft];
        while (nextRight(insideLeft) != NONE && nextLeft(insideRight) != NONE) {
            ++steps;
            insideLeft = nextRight(insideLeft);
            insideRight = nextLeft(insideRight);
            outsideLeft = nextLeft(outsideLeft);
            outsideRight = nextRight(outsideRight);
            ancestor[outsideRight] = v;
            const double overlap = (prelim[insideLeft] + sumInsideLeft) -
                                   (prelim[insideRight] + sumInsideRight) +
                                   distance(insideLeft, insideRight);
            if (overlap > 0) {
                const int a = parent[ancestor[insideLeft]] == parent[v] ? ancestor[insideLeft]
                                                                        : defaultAncestor;
                moveSubtree(a, v, overlap);
                sumInsideRight += overlap;
                sumOutsideRight += overlap;
            }
            sumInsideLeft += mod[insideLeft];
            sumInsideRight += mod[insideRight];
            sumOutsideLeft += mod[outsideLeft];
            sumOutsideRight += mod[outsideRight];
        }
        if (nextRight(insideLeft) != NONE && nextRight(outsideRight) == NONE) {
            thread[outsideRight] = nextRight(insideLeft);
            mod[outsideRight] += sumInsideLeft - sumOutsideRight;
        }
        if (nextLeft(insideRight) != NONE && nextLeft(outsideLeft) == NONE) {
            thread[outsideLeft] = nextLeft(insideRight);
            mod[outsideLeft] += sumInsideRight - sumOutsideLeft;
            defaultAncestor = v;
        }
        return defaultAncestor;
    }

    // The shifts the apportioning left at the children, spread over them from right to left.
    void executeShifts(int v) {
        double total = 0, changes = 0;
        for (int w = lastChild[v]; w != NONE; w = previousSibling[w]) {
            ++steps;
            prelim[w] += total;
            mod[w] += total;
            changes += change[w];
            total += shift[w] + changes;
        }
    }

    // The node beside its left sibling, or at 0; a parent's children are then centred under it
    // through its modifier.
    void place(int v, double midpoint) {
        const int w = previousSibling[v];
        if (w == NONE) {
            prelim[v] = midpoint;
            return;
        }
        prelim[v] = prelim[w] + distance(w, v);
        if (firstChild[v] != NONE) mod[v] = prelim[v] - midpoint;
    }
};
}  // namespace

int TidyTree::add(int parent, double width) {
    const int v = size();
    if ((parent == NONE) != (v == 0) || parent >= v) {
        throw std::logic_error(
            "a tidy tree has one root, added first, and parents before children");
    }
    width_.push_back(width);
    parent_.push_back(parent);
    firstChild_.push_back(NONE);
    lastChild_.push_back(NONE);
    nextSibling_.push_back(NONE);
    previousSibling_.push_back(NONE);
    siblingNumber_.push_back(0);
    if (parent != NONE) {
        const int last = lastChild_[parent];
        if (last == NONE) {
            firstChild_[parent] = v;
        } else {
            nextSibling_[last] = v;
            previousSibling_[v] = last;
            siblingNumber_[v] = siblingNumber_[last] + 1;
        }
        lastChild_[parent] = v;
    }
    return v;
}

TidyTree::Placement TidyTree::layOut(double gap) const {
    Placement result;
    const int n = size();
    if (n == 0) return result;
    Walk walk(width_, parent_, firstChild_, lastChild_, nextSibling_, previousSibling_,
              siblingNumber_, gap);
    // Every child comes after its parent, so from the last node back each node's children are
    // done before it: the first walk in one pass, without recursion.
    std::vector<double> midpoint(static_cast<std::size_t>(n), 0);
    for (int v = n - 1; v >= 0; --v) {
        if (firstChild_[v] == NONE) continue;
        int defaultAncestor = firstChild_[v];
        for (int w = firstChild_[v]; w != NONE; w = nextSibling_[w]) {
            walk.place(w, midpoint[w]);
            defaultAncestor = walk.apportion(w, defaultAncestor);
        }
        walk.executeShifts(v);
        midpoint[v] = (walk.prelim[firstChild_[v]] + walk.prelim[lastChild_[v]]) / 2;
    }
    walk.place(0, midpoint[0]);

    // The second walk, parents first: each node's place is its own plus its ancestors'
    // modifiers.
    result.centre.resize(static_cast<std::size_t>(n));
    result.depth.resize(static_cast<std::size_t>(n));
    std::vector<double> modifiers(static_cast<std::size_t>(n), 0);
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    for (int v = 0; v < n; ++v) {
        const int p = parent_[v];
        if (p != NONE) {
            modifiers[v] = modifiers[p] + walk.mod[p];
            result.depth[v] = result.depth[p] + 1;
        }
        result.centre[v] = walk.prelim[v] + modifiers[v];
        left = std::min(left, result.centre[v] - width_[v] / 2);
        right = std::max(right, result.centre[v] + width_[v] / 2);
    }
    for (double& x : result.centre) x -= left;
    result.width = right - left;
    result.contourSteps = walk.steps;
    return result;
}
