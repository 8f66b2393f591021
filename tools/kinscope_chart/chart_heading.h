#pragma once
// The heading of a chart page: the title at the left and the chart's number at the right.
#include <string>

#include "tools/kinscope_chart/chart_drawing.h"

inline constexpr double TITLE_TEXT_SIZE = 11;
inline constexpr double HEADING_HEIGHT = 24;  // the room of a heading above the chart

std::string chartLabel(int chart);  // "chart 2"
// The heading in the room from top down; label may be empty, and the title keeps clear of it.
void addHeading(Drawing& drawing, const std::string& title, const std::string& label, double left,
                double right, double top);
