#pragma once
// A tidy drawing of an ordered tree in linear time (Walker's rules, with Buchheim, Jünger and
// Leipert's threads and deferred shifts): nodes of one depth share a row, children stay in
// their order, a parent is centred over its first and last child, and every subtree is pushed
// as close to its left neighbours as the gap allows, the smaller subtrees between two
// neighbours spaced out evenly. Nodes are of any width.
#include <vector>

class TidyTree {
  public:
    // Adds a node of the given width under parent (-1 for the root, which is the first node
    // added and the only one without a parent); children keep the order in which they come.
    // Returns the node's number.
    int add(int parent, double width);
    int size() const { return static_cast<int>(width_.size()); }

    struct Placement {
        std::vector<double> centre;  // of each node; the leftmost left edge is at 0
        std::vector<int> depth;      // 0 for the root
        double width = 0;            // from the leftmost left edge to the rightmost right edge
        long contourSteps = 0;       // the steps taken down the contours, for the work done
    };
    // gap: the least room between two nodes of one row.
    Placement layOut(double gap) const;

  private:
    std::vector<double> width_;
    std::vector<int> parent_;
    std::vector<int> firstChild_, lastChild_, nextSibling_, previousSibling_, siblingNumber_;
};
