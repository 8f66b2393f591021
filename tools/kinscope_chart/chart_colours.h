#pragma once
// The colours of a chart, the same in every format.
#include "tools/kinscope_chart/chart_drawing.h"

struct Colour {
    double red = 0, green = 0, blue = 0;  // 0 to 1
};

inline constexpr Colour TEXT_COLOUR{0, 0, 0};
inline constexpr Colour FAINT_COLOUR{0.4, 0.4, 0.4};
inline constexpr Colour LINE_COLOUR{0.25, 0.25, 0.25};
inline constexpr Colour FRAME_COLOUR{0.35, 0.35, 0.35};
inline constexpr Colour PAPER_COLOUR{1, 1, 1};
inline constexpr double LINK_WIDTH = 0.6;
inline constexpr double FRAME_WIDTH = 0.5;
inline constexpr double MARK_WIDTH = 0.3;

inline Colour boxColour(BoxShade shade) {
    switch (shade) {
        case BoxShade::Male:
            return {0.89, 0.93, 0.98};
        case BoxShade::Female:
            return {0.98, 0.91, 0.93};
        case BoxShade::Unknown:
            break;
    }
    return {0.94, 0.94, 0.94};
}

inline Colour inkColour(Ink ink) {
    return ink == Ink::Faint ? FAINT_COLOUR : TEXT_COLOUR;
}
