#pragma once
// A chart as the drawers take it: pages of boxes, lines and texts in points, the same for the
// PDF, the SVG and the PNG. The layouts make it; the texts are fitted to their room before
// it is drawn.
#include <memory>
#include <string>
#include <vector>

struct ChartPoint {
    double x = 0;
    double y = 0;
};

struct ChartRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
};

enum class TextAnchor { Start, Middle, End };
enum class Ink { Text, Faint };

struct ChartText {
    std::string text;  // UTF-8
    double x = 0;      // the start, the middle or the end, as the anchor says
    double baseline = 0;
    double size = 0;  // points
    bool bold = false;
    TextAnchor anchor = TextAnchor::Start;
    Ink ink = Ink::Text;
    double room = 0;   // the most width the text may take: a longer one is shortened with "…"
    double width = 0;  // the width of the text as fitted
};

enum class BoxShade { Male, Female, Unknown };

// One person's box: its frame and its texts.
struct ChartBox {
    ChartRect rect;
    int rin = 0;
    BoxShade shade = BoxShade::Unknown;
    std::vector<ChartText> texts;
};

// A line of straight pieces through its points.
struct ChartLine {
    std::vector<ChartPoint> points;
};

struct Drawing {
    std::vector<ChartBox> boxes;
    std::vector<ChartLine> links;   // each joins two boxes
    std::vector<ChartText> labels;  // titles and numbers outside the boxes
    std::vector<ChartRect> frames;  // outlines only (the page map)
    std::vector<ChartLine> marks;   // crop marks and the page map's grid
};

// A drawing on a page: scaled, moved and cut to a rectangle of the page.
struct PageView {
    std::shared_ptr<Drawing> drawing;  // one drawing may stand on many pages
    double scale = 1;
    double offsetX = 0;  // where the drawing's origin lands on the page
    double offsetY = 0;
    bool clipped = false;
    ChartRect clip{};  // in page points
};

struct ChartPage {
    double width = 0;  // points
    double height = 0;
    std::vector<PageView> views;
};

struct Chart {
    std::string title;
    std::vector<ChartPage> pages;
};

// Whether a part of a drawing (in the drawing's units) can show on the page of the view: a
// view cut to a part of the page leaves out what lies wholly outside it.
bool viewShows(const PageView& view, const ChartRect& area);
ChartRect boundsOf(const ChartLine& line);
ChartRect boundsOf(const ChartText& text);
