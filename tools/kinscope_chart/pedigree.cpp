#include "tools/kinscope_chart/pedigree.h"

#include <algorithm>
#include <memory>

#include "tools/kinscope_chart/chart_heading.h"
#include "tools/kinscope_chart/person_box.h"

namespace {
constexpr double COLUMN_GAP = 10;  // between a box and the boxes of its parents
constexpr double ROW_GAP = 1;      // between two boxes of one column
constexpr double LARGEST_TEXT_SIZE = 8;
constexpr int NO_ENTRY = -1;

// Breadth first, so that every generation comes in the order of its numbers and the first
// meeting of a person is at the lowest number.
std::vector<PedigreeEntry> gatherEntries(ChartFamily& family, int rin, int generations) {
    std::vector<PedigreeEntry> entries{{1, rin, 1, 0, NO_ENTRY, NO_ENTRY, 0}};
    std::vector<std::uint64_t> firstNumber(static_cast<std::size_t>(family.individualCount()) + 1,
                                           0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::uint64_t& first = firstNumber[static_cast<std::size_t>(entries[i].rin)];
        if (first != 0) {
            entries[i].seeNumber = first;
            continue;
        }
        first = entries[i].number;
        if (entries[i].generation == generations) continue;
        const ChartParents parents = family.parents(entries[i].rin);
        const std::uint64_t father = 2 * entries[i].number;
        const int generation = entries[i].generation + 1;
        if (parents.father != 0) {
            entries[i].father = static_cast<int>(entries.size());
            entries.push_back({father, parents.father, generation, 0, NO_ENTRY, NO_ENTRY, 0});
        }
        if (parents.mother != 0) {
            entries[i].mother = static_cast<int>(entries.size());
            entries.push_back({father + 1, parents.mother, generation, 0, NO_ENTRY, NO_ENTRY, 0});
        }
    }
    return entries;
}

// The page of one chart, column by column from its first person; the full boxes of its last
// column that have parents go on in new charts, in order from the top.
void fillPage(PedigreeChart& chart, std::size_t pageIndex, int generations, int pageColumns) {
    std::vector<PedigreeEntry>& entries = chart.entries;
    PedigreePage& page = chart.pages[pageIndex];
    const int root = page.slots.front().entry;
    page.columns = std::min(pageColumns, generations - entries[root].generation + 1);
    for (std::size_t s = 0; s < page.slots.size(); ++s) {
        const PedigreeSlot slot = page.slots[s];
        if (slot.column + 1 == page.columns) continue;
        for (int parent : {entries[slot.entry].father, entries[slot.entry].mother}) {
            if (parent == NO_ENTRY) continue;
            const int side = parent == entries[slot.entry].mother ? 1 : 0;
            page.slots.push_back(
                {parent, slot.column + 1, 2 * slot.row + side, static_cast<int>(s)});
        }
    }
    const int fromChart = page.chart;
    const int lastColumn = page.columns - 1;
    std::vector<PedigreeSlot> last;
    for (const PedigreeSlot& slot : page.slots) {
        const PedigreeEntry& e = entries[slot.entry];
        if (lastColumn > 0 && slot.column == lastColumn &&
            (e.father != NO_ENTRY || e.mother != NO_ENTRY))
            last.push_back(slot);
    }
    for (const PedigreeSlot& slot : last) {
        const int next = static_cast<int>(chart.pages.size()) + 1;
        entries[slot.entry].continuedOn = next;
        chart.pages.push_back({next, fromChart, 0, {{slot.entry, 0, 0, NO_ENTRY}}});
    }
}

// The text size of a column: as large as lets its boxes hold all their lines, within bounds.
double columnTextSize(double rowHeight, int lines) {
    const double fitting = (rowHeight - ROW_GAP - 2 * BOX_PADDING) / (LINE_SPACING * lines);
    return std::clamp(fitting, LEAST_TEXT_SIZE, LARGEST_TEXT_SIZE);
}

BoxNote noteOf(const PedigreeEntry& e, const PedigreePage& page, bool first) {
    BoxNote note;
    note.number = std::to_string(e.number);
    if (e.seeNumber != 0) {
        note.note = seeNote(std::to_string(e.seeNumber));
        note.brief = true;
    } else if (first && page.fromChart != 0) {
        note.note = fromNote(page.fromChart);
    } else if (e.continuedOn != 0 && !first) {
        note.note = continuedNote(e.continuedOn);
    }
    return note;
}

std::shared_ptr<Drawing> drawPage(const PedigreeChart& chart, const PedigreePage& page,
                                  ChartFamily& family, const PageFormat& format,
                                  const std::string& title) {
    auto drawing = std::make_shared<Drawing>();
    const double left = PAGE_MARGIN, top = PAGE_MARGIN;
    const double width = format.width - 2 * PAGE_MARGIN;
    const double height = format.height - 2 * PAGE_MARGIN;
    addHeading(*drawing, title, chart.pages.size() > 1 ? chartLabel(page.chart) : std::string(),
               left, left + width, top - HEADING_HEIGHT);
    const double columnWidth = width / page.columns;

    std::vector<int> columnLines(static_cast<std::size_t>(page.columns), 1);
    std::vector<BoxNote> notes;
    for (std::size_t s = 0; s < page.slots.size(); ++s) {
        const PedigreeSlot& slot = page.slots[s];
        const PedigreeEntry& e = chart.entries[slot.entry];
        notes.push_back(noteOf(e, page, s == 0));
        int& lines = columnLines[static_cast<std::size_t>(slot.column)];
        lines = std::max(lines, boxLineCount(family.person(e.rin), notes.back()));
    }

    std::vector<ChartRect> rects;
    for (std::size_t s = 0; s < page.slots.size(); ++s) {
        const PedigreeSlot& slot = page.slots[s];
        const double rowHeight = height / static_cast<double>(1ULL << slot.column);
        const int lines = columnLines[static_cast<std::size_t>(slot.column)];
        const double size = columnTextSize(rowHeight, lines);
        const double boxTall = std::min(rowHeight - ROW_GAP, boxHeight(lines, size));
        const double centre = top + (slot.row + 0.5) * rowHeight;
        const ChartRect rect{left + slot.column * columnWidth, centre - boxTall / 2,
                             columnWidth - COLUMN_GAP, boxTall};
        rects.push_back(rect);
        const PedigreeEntry& e = chart.entries[slot.entry];
        drawing->boxes.push_back(personBox(family.person(e.rin), rect, size, notes[s]));
    }
    // Each parent is joined to the child: from the child's right side across half the gap,
    // up or down, and into the parent's left side.
    for (std::size_t s = 1; s < page.slots.size(); ++s) {
        const ChartRect& child = rects[static_cast<std::size_t>(page.slots[s].childSlot)];
        const ChartRect& parent = rects[s];
        const double turn = child.right() + COLUMN_GAP / 2;
        drawing->links.push_back({{{child.right(), child.centreY()},
                                   {turn, child.centreY()},
                                   {turn, parent.centreY()},
                                   {parent.x, parent.centreY()}}});
    }
    return drawing;
}
}  // namespace

PedigreeChart gatherPedigree(ChartFamily& family, int rin, int generations, int pageColumns) {
    PedigreeChart chart;
    chart.entries = gatherEntries(family, rin, generations);
    chart.pages.push_back({1, 0, 0, {{0, 0, 0, NO_ENTRY}}});
    for (std::size_t p = 0; p < chart.pages.size(); ++p) {
        fillPage(chart, p, generations, pageColumns);
    }
    return chart;
}

std::vector<ChartPage> drawPedigree(const PedigreeChart& chart, ChartFamily& family,
                                    const PageFormat& format, const std::string& title) {
    std::vector<ChartPage> pages;
    for (const PedigreePage& page : chart.pages) {
        pages.push_back({format.width,
                         format.height,
                         {PageView{drawPage(chart, page, family, format, title)}}});
    }
    return pages;
}
