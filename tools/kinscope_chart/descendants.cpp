#include "tools/kinscope_chart/descendants.h"

#include <algorithm>

#include "tools/kinscope_chart/chart_heading.h"
#include "tools/kinscope_chart/person_box.h"

namespace {
constexpr int NO_GROUP = -1;
constexpr int FULL_BOX_LINES = 4;  // the name, the birth, the death and the RIN
// The least width of a chart, so that a small tree leaves its title some room.
constexpr double LEAST_CHART_WIDTH = 2 * DESCENDANT_BOX_WIDTH + SPOUSE_GAP;
// A second and later marriage's line rises over the boxes between, each higher than the one
// before, and starts further in from the descendant's side.
constexpr double MARRIAGE_RISE = 4;
constexpr double MARRIAGE_INSET = 4;
// The lines to the children of each marriage run at their own height.
constexpr double MARRIAGE_LINE_STEP = 3;
constexpr int MARRIAGE_LINE_LEVELS = 3;

class Gathering {
  public:
    Gathering(ChartFamily& family, int generations)
        : family_(family),
          generations_(generations),
          numbers_(static_cast<std::size_t>(family.individualCount()) + 1, 0) {}

    // The descendant and, unless met before, the marriages and, within the generations, the
    // children; depth first, so that a subtree's groups follow one another.
    void add(int rin, int parent, int parentSpouse, int parentMarriage, int generation) {
        DescendantGroup group;
        group.rin = rin;
        group.parent = parent;
        group.parentSpouse = parentSpouse;
        group.parentMarriage = parentMarriage;
        int& number = numbers_[static_cast<std::size_t>(rin)];
        if (number != 0) {
            group.seeNumber = number;
            chart_.groups.push_back(group);
            chart_.tree.add(parent, DESCENDANT_BOX_WIDTH);
            return;
        }
        number = ++count_;
        group.number = number;
        const std::vector<ChartMarriage> marriages = family_.marriages(rin);
        std::vector<int> spouseOf;
        for (const ChartMarriage& m : marriages) {
            spouseOf.push_back(m.spouse == 0 ? -1 : static_cast<int>(group.spouses.size()));
            if (m.spouse != 0) group.spouses.push_back(m.spouse);
        }
        const auto boxes = static_cast<double>(group.spouses.size() + 1);
        const double width = boxes * DESCENDANT_BOX_WIDTH + (boxes - 1) * SPOUSE_GAP;
        const int self = chart_.tree.add(parent, width);
        chart_.groups.push_back(std::move(group));
        if (generation == generations_) return;
        for (std::size_t m = 0; m < marriages.size(); ++m) {
            for (int child : marriages[m].children) {
                add(child, self, spouseOf[m], static_cast<int>(m), generation + 1);
            }
        }
    }

    DescendantChart take() { return std::move(chart_); }

  private:
    ChartFamily& family_;
    int generations_;
    std::vector<int> numbers_;  // by RIN: the number of the person's full box
    int count_ = 0;
    DescendantChart chart_;
};

BoxNote noteOf(const DescendantGroup& group) {
    BoxNote note;
    note.numberSize = DESCENDANT_TEXT_SIZE;
    if (group.seeNumber != 0) {
        note.note = seeNote(std::to_string(group.seeNumber));
        note.brief = true;
    } else {
        note.number = std::to_string(group.number);
    }
    return note;
}
}  // namespace

DescendantChart gatherDescendants(ChartFamily& family, int rin, int generations) {
    Gathering gathering(family, generations);
    gathering.add(rin, NO_GROUP, -1, 0, 1);
    return gathering.take();
}

DescendantDrawing drawDescendants(const DescendantChart& chart, ChartFamily& family,
                                  const std::string& title) {
    const TidyTree::Placement placed = chart.tree.layOut(SIBLING_GAP);
    const double boxTall = boxHeight(FULL_BOX_LINES, DESCENDANT_TEXT_SIZE);
    const double rowStep = boxTall + GENERATION_GAP;
    DescendantDrawing result;
    result.drawing = std::make_shared<Drawing>();
    Drawing& d = *result.drawing;
    result.width = std::max(placed.width, LEAST_CHART_WIDTH);
    const double shiftX = (result.width - placed.width) / 2;
    int deepest = 0;

    // The descendant's box of each group, for the lines to its children.
    std::vector<std::size_t> personBoxOf(chart.groups.size());
    std::vector<std::size_t> firstSpouseBoxOf(chart.groups.size());
    for (std::size_t g = 0; g < chart.groups.size(); ++g) {
        const DescendantGroup& group = chart.groups[g];
        const int depth = placed.depth[g];
        deepest = std::max(deepest, depth);
        const auto boxes = static_cast<double>(group.spouses.size() + 1);
        const double groupWidth = boxes * DESCENDANT_BOX_WIDTH + (boxes - 1) * SPOUSE_GAP;
        const double left = shiftX + placed.centre[g] - groupWidth / 2;
        const double top = HEADING_HEIGHT + depth * rowStep;
        const ChartRect own{left, top, DESCENDANT_BOX_WIDTH, boxTall};
        personBoxOf[g] = d.boxes.size();
        d.boxes.push_back(
            personBox(family.person(group.rin), own, DESCENDANT_TEXT_SIZE, noteOf(group)));
        firstSpouseBoxOf[g] = d.boxes.size();
        for (std::size_t s = 0; s < group.spouses.size(); ++s) {
            const ChartRect rect{
                left + (static_cast<double>(s) + 1.0) * (DESCENDANT_BOX_WIDTH + SPOUSE_GAP), top,
                DESCENDANT_BOX_WIDTH, boxTall};
            d.boxes.push_back(
                personBox(family.person(group.spouses[s]), rect, DESCENDANT_TEXT_SIZE, BoxNote{}));
            if (s == 0) {
                d.links.push_back({{{own.right(), own.centreY()}, {rect.x, rect.centreY()}}});
            } else {
                const double rise = std::min(static_cast<double>(s) * MARRIAGE_RISE,
                                             GENERATION_GAP / 2 - MARRIAGE_RISE);
                const double start =
                    std::max(own.centreX() + MARRIAGE_INSET,
                             own.right() - static_cast<double>(s) * MARRIAGE_INSET);
                d.links.push_back({{{start, own.y},
                                    {start, own.y - rise},
                                    {rect.centreX(), own.y - rise},
                                    {rect.centreX(), rect.y}}});
            }
        }
        if (group.parent == NO_GROUP) continue;
        const auto parent = static_cast<std::size_t>(group.parent);
        const ChartRect& from =
            d.boxes[group.parentSpouse < 0
                        ? personBoxOf[parent]
                        : firstSpouseBoxOf[parent] + static_cast<std::size_t>(group.parentSpouse)]
                .rect;
        const double level = std::min(group.parentMarriage, MARRIAGE_LINE_LEVELS);
        const double across = top - GENERATION_GAP / 2 - level * MARRIAGE_LINE_STEP;
        const double x = own.centreX();
        if (x == from.centreX()) {
            d.links.push_back({{{x, from.bottom()}, {x, top}}});
        } else {
            d.links.push_back({{{from.centreX(), from.bottom()},
                                {from.centreX(), across},
                                {x, across},
                                {x, top}}});
        }
    }
    result.height = HEADING_HEIGHT + deepest * rowStep + boxTall;
    addHeading(d, title, std::string(), 0, result.width, 0);
    return result;
}
