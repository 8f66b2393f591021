#include "tools/kinscope_chart/chart_font.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <stdexcept>
#include <string_view>

namespace {
constexpr const char* FONT_PACKAGE = "fonts-dejavu-core";
constexpr double POINTS_PER_INCH = 72;

// Fontconfig offers a substitute for a missing font: only the font itself will do.
bool isChartFont(PangoFontMap* map, PangoContext* context, const PangoFontDescription* wanted) {
    PangoFont* font = pango_font_map_load_font(map, context, wanted);
    if (font == nullptr) return false;
    PangoFontDescription* found = pango_font_describe(font);
    const char* family = pango_font_description_get_family(found);
    const bool same = family != nullptr && std::string_view(family) == CHART_FONT_FAMILY;
    pango_font_description_free(found);
    g_object_unref(font);
    return same;
}
}  // namespace

// Fontconfig keeps some of the configuration it reads until FcFini, which must not be called
// while Pango's threads may still be matching fonts: what it keeps to the end of the process is
// no leak of ours, and the leak checker of a sanitized build is told so, quietly.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker's own hook.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker's own hook.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

ChartFonts::ChartFonts()
    : fontMap_(pango_cairo_font_map_new()), description_(pango_font_description_new()) {
    pango_font_description_set_family(description_, CHART_FONT_FAMILY);
    PangoContext* context = newContext();
    bool found = true;
    for (PangoWeight weight : {PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD}) {
        pango_font_description_set_weight(description_, weight);
        found = found && isChartFont(fontMap_, context, description_);
    }
    g_object_unref(context);
    if (!found) {
        pango_font_description_free(description_);
        g_object_unref(fontMap_);
        throw std::runtime_error(std::string("the font ") + CHART_FONT_FAMILY +
                                 " is not installed (Debian package " + FONT_PACKAGE + ")");
    }
}

ChartFonts::~ChartFonts() {
    pango_font_description_free(description_);
    g_object_unref(fontMap_);
}

PangoContext* ChartFonts::newContext() const {
    PangoContext* context = pango_font_map_create_context(fontMap_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, POINTS_PER_INCH);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

const PangoFontDescription* ChartFonts::font(double size, bool bold) {
    pango_font_description_set_weight(description_, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description_, size * PANGO_SCALE);
    return description_;
}
