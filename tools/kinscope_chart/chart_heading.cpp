#include "tools/kinscope_chart/chart_heading.h"

#include <algorithm>

namespace {
constexpr const char* CHART_TEXT = "chart ";
constexpr double LABEL_TEXT_SIZE = 9;
// The room kept for the label at the right of the title, in label sizes.
constexpr double LABEL_ROOM = 7;
constexpr double BASELINE_DEPTH = 15;  // from the top of the heading
}  // namespace

std::string chartLabel(int chart) {
    return CHART_TEXT + std::to_string(chart);
}

void addHeading(Drawing& drawing, const std::string& title, const std::string& label, double left,
                double right, double top) {
    const double baseline = top + BASELINE_DEPTH;
    const double labelRoom = label.empty() ? 0 : LABEL_ROOM * LABEL_TEXT_SIZE;
    if (!title.empty()) {
        drawing.labels.push_back({title, left, baseline, TITLE_TEXT_SIZE, true, TextAnchor::Start,
                                  Ink::Text, std::max(0.0, right - left - labelRoom), 0});
    }
    if (!label.empty()) {
        drawing.labels.push_back({label, right, baseline, LABEL_TEXT_SIZE, false, TextAnchor::End,
                                  Ink::Faint, labelRoom, 0});
    }
}
