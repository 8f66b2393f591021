#include "tools/kinscope_chart/descendant_pages.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/kinscope_chart/chart_heading.h"
#include "tools/kinscope_chart/person_box.h"

namespace {
// The least scale: the chart's text at the least text size.
constexpr double LEAST_SCALE = LEAST_TEXT_SIZE / DESCENDANT_TEXT_SIZE;
constexpr double CROP_MARK_LENGTH = 12;
constexpr double CROP_MARK_GAP = 3;  // between the corner and the mark
constexpr double PAGE_NUMBER_SIZE = 9;
constexpr double MAP_NUMBER_SIZE = 14;

// Two short lines at a corner of the part, out in the margin, as a printer's crop marks.
void addCropMarks(Drawing& marks, const ChartRect& part) {
    for (double x : {part.x, part.right()}) {
        for (double y : {part.y, part.bottom()}) {
            const double outX = x == part.x ? -1 : 1, outY = y == part.y ? -1 : 1;
            marks.marks.push_back({{{x + outX * CROP_MARK_GAP, y},
                                    {x + outX * (CROP_MARK_GAP + CROP_MARK_LENGTH), y}}});
            marks.marks.push_back({{{x, y + outY * CROP_MARK_GAP},
                                    {x, y + outY * (CROP_MARK_GAP + CROP_MARK_LENGTH)}}});
        }
    }
}

ChartText pageNumber(int page, double x, double baseline, double size, TextAnchor anchor) {
    return {std::to_string(page), x, baseline, size, true, anchor, Ink::Faint, PAGE_MARGIN, 0};
}

// The first page of a tiled chart: the whole chart in small, the boxes as outlines, and over it
// the parts with the number of the page that holds each.
std::shared_ptr<Drawing> pageMap(const DescendantDrawing& chart, const PageFormat& paper,
                                 const std::string& title, double scale, double partWidth,
                                 double partHeight, int columns, int rows) {
    auto map = std::make_shared<Drawing>();
    const double left = PAGE_MARGIN, top = PAGE_MARGIN;
    const double width = paper.width - 2 * PAGE_MARGIN, height = paper.height - 2 * PAGE_MARGIN;
    addHeading(*map, title, std::string(), left, left + width, top - HEADING_HEIGHT);
    const double fit = std::min(width / (columns * partWidth), height / (rows * partHeight));
    const double mapScale = scale * fit;
    for (const ChartBox& box : chart.drawing->boxes) {
        map->frames.push_back({left + box.rect.x * mapScale, top + box.rect.y * mapScale,
                               box.rect.width * mapScale, box.rect.height * mapScale});
    }
    const double cellWidth = partWidth * fit, cellHeight = partHeight * fit;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const ChartRect cell{left + c * cellWidth, top + r * cellHeight, cellWidth, cellHeight};
            map->marks.push_back({{{cell.x, cell.y},
                                   {cell.right(), cell.y},
                                   {cell.right(), cell.bottom()},
                                   {cell.x, cell.bottom()},
                                   {cell.x, cell.y}}});
            const double size = std::min(MAP_NUMBER_SIZE, cellHeight / 2);
            map->labels.push_back(pageNumber(2 + r * columns + c, cell.centreX(),
                                             cell.centreY() + size / 2, size, TextAnchor::Middle));
        }
    }
    return map;
}
}  // namespace

std::vector<ChartPage> pageDescendants(const DescendantDrawing& chart, const PageFormat& paper,
                                       const std::string& title) {
    const double partWidth = paper.width - 2 * PAGE_MARGIN;
    const double partHeight = paper.height - 2 * PAGE_MARGIN;
    const double scale = std::min(1.0, partWidth / chart.width);
    const double pageHeight = chart.height * scale + 2 * PAGE_MARGIN;
    if (scale >= LEAST_SCALE && pageHeight <= LONGEST_PAGE_SIDE) {
        const double pageWidth = chart.width * scale + 2 * PAGE_MARGIN;
        return {
            {pageWidth, pageHeight, {{chart.drawing, scale, PAGE_MARGIN, PAGE_MARGIN, false, {}}}}};
    }

    // A tree that is only too long keeps the scale that fits its width.
    const double tileScale = std::max(scale, LEAST_SCALE);
    const int columns = static_cast<int>(std::ceil(chart.width * tileScale / partWidth));
    const int rows = static_cast<int>(std::ceil(chart.height * tileScale / partHeight));
    const PageView map{
        pageMap(chart, paper, title, tileScale, partWidth, partHeight, columns, rows)};
    std::vector<ChartPage> pages{{paper.width, paper.height, {map}}};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const ChartRect part{PAGE_MARGIN, PAGE_MARGIN, partWidth, partHeight};
            auto marks = std::make_shared<Drawing>();
            addCropMarks(*marks, part);
            marks->labels.push_back(
                pageNumber(static_cast<int>(pages.size()) + 1, paper.width - PAGE_MARGIN,
                           paper.height - PAGE_MARGIN / 3, PAGE_NUMBER_SIZE, TextAnchor::End));
            pages.push_back({paper.width,
                             paper.height,
                             {{chart.drawing, tileScale, PAGE_MARGIN - c * partWidth,
                               PAGE_MARGIN - r * partHeight, true, part},
                              PageView{marks}}});
        }
    }
    return pages;
}
