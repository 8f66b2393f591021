#include "tools/kinscope_chart/chart_drawing.h"

#include <algorithm>

bool viewShows(const PageView& view, const ChartRect& area) {
    if (!view.clipped) return true;
    const double left = view.offsetX + area.x * view.scale;
    const double top = view.offsetY + area.y * view.scale;
    return left <= view.clip.right() && left + area.width * view.scale >= view.clip.x &&
           top <= view.clip.bottom() && top + area.height * view.scale >= view.clip.y;
}

ChartRect boundsOf(const ChartLine& line) {
    if (line.points.empty()) return {};
    double left = line.points.front().x, right = left;
    double top = line.points.front().y, bottom = top;
    for (const ChartPoint& p : line.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

ChartRect boundsOf(const ChartText& text) {
    double left = text.x;
    if (text.anchor == TextAnchor::Middle) left -= text.width / 2;
    if (text.anchor == TextAnchor::End) left -= text.width;
    // From above the tallest letter to below the lowest descent.
    return {left, text.baseline - text.size, text.width, 2 * text.size};
}
