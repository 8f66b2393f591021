#pragma once
// The descendant chart: the person at the top with each spouse beside, the children of each
// marriage below in the order of their chain, and so on for the generations asked for, laid
// out as a tidy tree. A descendant met again (a marriage of two descendants) is drawn once in
// full, at the first meeting in chart order; later boxes name the number of the full one.
#include <memory>
#include <string>
#include <vector>

#include "tools/kinscope_chart/chart_drawing.h"
#include "tools/kinscope_chart/chart_people.h"
#include "tools/kinscope_chart/tidy_tree.h"

// A descendant with the spouses beside: one node of the tidy tree.
struct DescendantGroup {
    int rin = 0;
    int number = 0;     // descendants in the order the chart meets them, from 1; 0 for a repeat
    int seeNumber = 0;  // for a descendant met before, the number of the full box
    std::vector<int> spouses;  // the known spouses, in the order of the marriages
    int parent = -1;           // the group of the parents
    int parentSpouse = -1;     // the parents' marriage, as the spouse's place; -1 for no spouse
    int parentMarriage = 0;    // the parents' marriage, as its place among their marriages
};

struct DescendantChart {
    std::vector<DescendantGroup> groups;  // the tree's nodes, the person first
    TidyTree tree;                        // the nodes in the same order
};

// The room of the layout, in points.
inline constexpr double DESCENDANT_BOX_WIDTH = 130;
inline constexpr double DESCENDANT_TEXT_SIZE = 8;
inline constexpr double SPOUSE_GAP = 10;   // between a descendant and a spouse
inline constexpr double SIBLING_GAP = 12;  // between two groups of a row
inline constexpr double GENERATION_GAP = 30;

// generations: from 1; rin a person of the database.
DescendantChart gatherDescendants(ChartFamily& family, int rin, int generations);

struct DescendantDrawing {
    std::shared_ptr<Drawing> drawing;  // the heading at the top, the tree below
    double width = 0;
    double height = 0;
};

DescendantDrawing drawDescendants(const DescendantChart& chart, ChartFamily& family,
                                  const std::string& title);
