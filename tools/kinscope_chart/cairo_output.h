#pragma once
// The chart drawn with cairo and Pango: every page into one PDF document, or one page into a
// PNG image.
#include <string>

#include "tools/kinscope_chart/chart_drawing.h"
#include "tools/kinscope_chart/chart_font.h"

// Pixels of a PNG image per point of the page: 144 pixels an inch.
inline constexpr double PNG_PIXELS_PER_POINT = 2;

struct RenderedFile {
    std::string bytes;  // empty when it failed
    std::string error;  // why it failed
};

RenderedFile renderPdf(const Chart& chart, ChartFonts& fonts);
RenderedFile renderPng(const ChartPage& page, ChartFonts& fonts);
