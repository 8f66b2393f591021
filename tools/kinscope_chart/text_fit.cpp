#include "tools/kinscope_chart/text_fit.h"

#include <set>
#include <vector>

namespace {
// Where the text may be cut, as byte lengths of its starts, shortest first.
std::vector<std::size_t> cutPlaces(PangoLayout* layout, const std::string& text) {
    int count = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
    std::vector<std::size_t> places;
    const char* at = text.c_str();
    // attrs[i] is the place before character i; the whole text (the last place) is not a cut.
    for (int i = 1; i + 1 < count; ++i) {
        at = g_utf8_next_char(at);
        if (attrs[i].is_cursor_position)
            places.push_back(static_cast<std::size_t>(at - text.c_str()));
    }
    return places;
}

std::string shortened(const std::string& text, std::size_t length) {
    std::string start = text.substr(0, length);
    while (!start.empty() && start.back() == ' ') start.pop_back();
    return start + ELLIPSIS;
}
}  // namespace

TextFitter::TextFitter(ChartFonts& fonts)
    : fonts_(fonts), context_(fonts.newContext()), layout_(pango_layout_new(context_)) {}

TextFitter::~TextFitter() {
    g_object_unref(layout_);
    g_object_unref(context_);
}

double TextFitter::width(const std::string& text, double size, bool bold) {
    pango_layout_set_font_description(layout_, fonts_.font(size, bold));
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    PangoRectangle logical{};
    pango_layout_get_extents(layout_, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

std::string TextFitter::fitted(const std::string& text, double size, bool bold, double room) {
    if (width(text, size, bold) <= room) return text;
    const std::vector<std::size_t> places = cutPlaces(layout_, text);
    // The longest start that fits, found by halving: a longer start is never narrower.
    std::size_t low = 0, high = places.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (width(shortened(text, places[middle]), size, bold) <= room) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low > 0) return shortened(text, places[low - 1]);
    return width(ELLIPSIS, size, bold) <= room ? std::string(ELLIPSIS) : std::string();
}

void fitChart(Chart& chart, TextFitter& fitter) {
    std::set<const Drawing*> done;
    auto fit = [&](ChartText& t) {
        t.text = fitter.fitted(t.text, t.size, t.bold, t.room);
        t.width = t.text.empty() ? 0 : fitter.width(t.text, t.size, t.bold);
    };
    for (ChartPage& page : chart.pages) {
        for (PageView& view : page.views) {
            if (!done.insert(view.drawing.get()).second) continue;
            for (ChartBox& box : view.drawing->boxes) {
                for (ChartText& t : box.texts) fit(t);
            }
            for (ChartText& t : view.drawing->labels) fit(t);
        }
    }
}
