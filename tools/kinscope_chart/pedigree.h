#pragma once
// The pedigree chart: the person at the left, the parents in the next column, father above and
// mother below, and so on for the generations asked for. A page holds so many generations;
// each person of a page's last column whose parents are known starts a later page (a chart),
// numbered as printed pedigree charts are: the first chart's continuations in order from the
// top, then theirs. A person met again is drawn once in full, at the lowest Ahnentafel number.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/kinscope_chart/chart_drawing.h"
#include "tools/kinscope_chart/chart_people.h"
#include "tools/kinscope_chart/page_format.h"

// An Ahnentafel number of 64 generations still fits 64 bits.
inline constexpr int MOST_ANCESTOR_GENERATIONS = 64;

struct PedigreeEntry {
    std::uint64_t number = 0;  // Ahnentafel: the person 1, the father of n 2n, the mother 2n + 1
    int rin = 0;
    int generation = 1;
    std::uint64_t seeNumber = 0;  // for a person met before, the number of the full box
    int father = -1;              // the entries of the parents, for a full box
    int mother = -1;
    int continuedOn = 0;  // the chart that goes on from this person; 0 for none
};

struct PedigreeSlot {
    int entry = 0;
    int column = 0;      // 0 at the left
    int row = 0;         // 0 at the top, of the 2^column rows of the column
    int childSlot = -1;  // the slot of the child this person is a parent of
};

struct PedigreePage {
    int chart = 1;
    int fromChart = 0;  // 0 for the first chart
    int columns = 0;
    std::vector<PedigreeSlot> slots;  // the page's first person first, then column by column
};

struct PedigreeChart {
    std::vector<PedigreeEntry> entries;  // in the order of their numbers
    std::vector<PedigreePage> pages;     // chart 1 first
};

// generations: 1 to MOST_ANCESTOR_GENERATIONS; rin a person of the database.
PedigreeChart gatherPedigree(ChartFamily& family, int rin, int generations, int pageColumns);
std::vector<ChartPage> drawPedigree(const PedigreeChart& chart, ChartFamily& family,
                                    const PageFormat& format, const std::string& title);
