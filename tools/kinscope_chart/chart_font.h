#pragma once
// The one font of the charts, DejaVu Sans, through Pango: the same font map and the same
// unhinted metrics for measuring a text and for drawing it, so that a text fitted to its room
// is drawn at the width it was measured at, whatever the scale of the page.
#include <pango/pango.h>

#include <string>

inline constexpr const char* CHART_FONT_FAMILY = "DejaVu Sans";

class ChartFonts {
  public:
    // Throws std::runtime_error when the font is not installed.
    ChartFonts();
    ~ChartFonts();
    ChartFonts(const ChartFonts&) = delete;
    ChartFonts& operator=(const ChartFonts&) = delete;

    // A context for measuring, or, after pango_cairo_update_context, for drawing; the caller
    // releases it with g_object_unref.
    PangoContext* newContext() const;
    // The font at a size in points (of the surface's user space).
    const PangoFontDescription* font(double size, bool bold);

  private:
    PangoFontMap* fontMap_;
    PangoFontDescription* description_;
};
