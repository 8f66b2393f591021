#pragma once
// The pages of a descendant chart. The page is as large as the tree needs. A tree wider than
// the paper is scaled to the paper's width while its text stays at the least text size or
// above; a larger one is drawn at that least size over pages of the paper, each with crop marks
// at the corners of its part, after a first page that maps which part each page holds.
#include <string>
#include <vector>

#include "tools/kinscope_chart/chart_drawing.h"
#include "tools/kinscope_chart/descendants.h"
#include "tools/kinscope_chart/page_format.h"

// The longest side of a page (200 inches), beyond which PDF readers do not go.
inline constexpr double LONGEST_PAGE_SIDE = 14400;

std::vector<ChartPage> pageDescendants(const DescendantDrawing& chart, const PageFormat& paper,
                                       const std::string& title);
