/*
 * Splits a PC attribute byte into terminal colours, bold and blink or, without colour, into
 * reverse and underline.
 */
#include "platform/pc_colors.h"

namespace {
constexpr int RED_BIT = 4, GREEN_BIT = 2, BLUE_BIT = 1, BRIGHT_BIT = 8;
constexpr int BASE_COLORS = 7;
constexpr std::uint8_t BLINK_BIT = 0x80;
constexpr int MONOCHROME_UNDERLINE = 1;
}  // namespace

int biosToAnsi(int pcColor) {
    // Green and bright stay in place while red and blue trade bits: 6 gives 3, 12 gives 9.
    int ansi = pcColor & (GREEN_BIT | BRIGHT_BIT);
    if (pcColor & RED_BIT) ansi |= BLUE_BIT;
    if (pcColor & BLUE_BIT) ansi |= RED_BIT;
    return ansi;
}

CellStyle styleOfAttribute(std::uint8_t attribute, bool colorTerminal) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & BASE_COLORS;
    CellStyle style;
    style.blink = (attribute & BLINK_BIT) != 0;
    style.bold = (foreground & BRIGHT_BIT) != 0;
    if (colorTerminal) {
        // Bold already carries the bright bit, so it is masked off: 0x1E gives bold 3 on 4.
        style.foreground = biosToAnsi(foreground) & BASE_COLORS;
        style.background = biosToAnsi(background);
        return style;
    }
    style.reverse = background != 0;
    style.underline = background == 0 && (foreground & BASE_COLORS) == MONOCHROME_UNDERLINE;
    return style;
}
