#include "tools/kinscope_chart/svg_output.h"

#include <cstdio>

#include "tools/kinscope_chart/chart_colours.h"
#include "tools/kinscope_chart/chart_font.h"

namespace {
constexpr double COLOUR_STEPS = 255;

// A number as SVG takes it: to a thousandth, with a point, never in exponent form.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string colour(const Colour& c) {
    char text[8];
    // Colour parts are never below 0, where adding a half and cutting rounds to nearest.
    // NOLINTBEGIN(bugprone-incorrect-roundings)
    std::snprintf(text, sizeof text, "#%02x%02x%02x",
                  static_cast<unsigned>(c.red * COLOUR_STEPS + 0.5),
                  static_cast<unsigned>(c.green * COLOUR_STEPS + 0.5),
                  static_cast<unsigned>(c.blue * COLOUR_STEPS + 0.5));
    // NOLINTEND(bugprone-incorrect-roundings)
    return text;
}

// The text as XML character data or attribute value.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string points(const ChartLine& line) {
    std::string out;
    for (const ChartPoint& p : line.points) {
        if (!out.empty()) out += ' ';
        out += number(p.x) + "," + number(p.y);
    }
    return out;
}

std::string rectAttributes(const ChartRect& r) {
    return "x=\"" + number(r.x) + "\" y=\"" + number(r.y) + "\" width=\"" + number(r.width) +
           "\" height=\"" + number(r.height) + "\"";
}

void writeText(std::string& out, const ChartText& t) {
    if (t.text.empty()) return;
    out += "<text x=\"" + number(t.x) + "\" y=\"" + number(t.baseline) + "\" font-size=\"" +
           number(t.size) + "\"";
    if (t.bold) out += " font-weight=\"bold\"";
    if (t.anchor == TextAnchor::Middle) out += " text-anchor=\"middle\"";
    if (t.anchor == TextAnchor::End) out += " text-anchor=\"end\"";
    if (t.ink != Ink::Text) out += " fill=\"" + colour(inkColour(t.ink)) + "\"";
    // Held to the measured width, so that another renderer's font cannot run it over the box.
    out += " textLength=\"" + number(t.width) + "\" lengthAdjust=\"spacingAndGlyphs\">" +
           escaped(t.text) + "</text>\n";
}

void writeDrawing(std::string& out, const PageView& view) {
    const Drawing& d = *view.drawing;
    for (const ChartLine& line : d.links) {
        if (!viewShows(view, boundsOf(line))) continue;
        out += "<polyline class=\"link\" points=\"" + points(line) + "\"/>\n";
    }
    for (const ChartLine& line : d.marks) {
        out += "<polyline class=\"mark\" points=\"" + points(line) + "\"/>\n";
    }
    for (const ChartRect& r : d.frames)
        out += "<rect class=\"frame\" " + rectAttributes(r) + "/>\n";
    for (const ChartBox& box : d.boxes) {
        if (!viewShows(view, box.rect)) continue;
        out += "<g class=\"person\" data-rin=\"" + std::to_string(box.rin) + "\">\n<rect " +
               rectAttributes(box.rect) + " fill=\"" + colour(boxColour(box.shade)) + "\"/>\n";
        for (const ChartText& t : box.texts) writeText(out, t);
        out += "</g>\n";
    }
    for (const ChartText& t : d.labels) {
        if (viewShows(view, boundsOf(t))) writeText(out, t);
    }
}
}  // namespace

std::string svgPage(const ChartPage& page, const std::string& title) {
    const std::string width = number(page.width), height = number(page.height);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "pt\" height=\"" + height + "pt\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    if (!title.empty()) out += "<title>" + escaped(title) + "</title>\n";
    out += "<style>\ntext { font-family: '" + std::string(CHART_FONT_FAMILY) +
           "', sans-serif; }\n.link { fill: none; stroke: " + colour(LINE_COLOUR) +
           "; stroke-width: " + number(LINK_WIDTH) +
           "; }\n.mark { fill: none; stroke: " + colour(FRAME_COLOUR) +
           "; stroke-width: " + number(MARK_WIDTH) +
           "; }\n.frame { fill: none; stroke: " + colour(FRAME_COLOUR) +
           "; stroke-width: " + number(MARK_WIDTH) +
           "; }\n.person > rect { stroke: " + colour(FRAME_COLOUR) +
           "; stroke-width: " + number(FRAME_WIDTH) + "; }\n</style>\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"" + colour(PAPER_COLOUR) + "\"/>\n";
    int clips = 0;
    for (const PageView& view : page.views) {
        if (view.clipped) {
            const std::string id = "part" + std::to_string(++clips);
            out += "<clipPath id=\"" + id + "\"><rect " + rectAttributes(view.clip) +
                   "/></clipPath>\n";
            out += "<g clip-path=\"url(#" + id + ")\">\n";
        }
        out += "<g transform=\"translate(" + number(view.offsetX) + " " + number(view.offsetY) +
               ") scale(" + number(view.scale) + ")\">\n";
        writeDrawing(out, view);
        out += "</g>\n";
        if (view.clipped) out += "</g>\n";
    }
    return out + "</svg>\n";
}
