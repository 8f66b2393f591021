#pragma once
// One page of a chart as an SVG image, written as its own elements so that the names and the
// RINs stay text: each person a group of class "person" holding the box and its texts, each
// line between two boxes a polyline of class "link". The texts are DejaVu Sans at the widths
// Pango measured them at.
#include <string>

#include "tools/kinscope_chart/chart_drawing.h"

std::string svgPage(const ChartPage& page, const std::string& title);
