#pragma once
// Texts fitted to their room: a text wider than the room it has is shortened to its longest
// start that fits with "…" after it, cut only where a cursor may stand, so that it is never
// drawn over a neighbour.
#include <pango/pango.h>

#include <string>

#include "tools/kinscope_chart/chart_drawing.h"
#include "tools/kinscope_chart/chart_font.h"

inline constexpr const char* ELLIPSIS = "…";

class TextFitter {
  public:
    explicit TextFitter(ChartFonts& fonts);
    ~TextFitter();
    TextFitter(const TextFitter&) = delete;
    TextFitter& operator=(const TextFitter&) = delete;

    double width(const std::string& text, double size, bool bold);
    // The text, or its shortened form; empty when not even "…" fits.
    std::string fitted(const std::string& text, double size, bool bold, double room);

  private:
    ChartFonts& fonts_;
    PangoContext* context_;
    PangoLayout* layout_;
};

// Every text of every drawing of the chart fitted, and its width set.
void fitChart(Chart& chart, TextFitter& fitter);
