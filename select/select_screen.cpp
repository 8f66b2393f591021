#include "select/select_screen.h"

#include <algorithm>

#include "core/number_text.h"
#include "select/select_context.h"

namespace select_screen {

void useColor(SelectContext& p, int foreground) {
    p.io.screen.setForeground(foreground);
}

void put(SelectContext& p, std::string_view text) {
    p.io.screen.print(text);
}

void putLine(SelectContext& p, std::string_view text) {
    p.io.screen.print(text);
    p.io.screen.newLine();
}

void putMenuItem(SelectContext& p, int number, std::string_view label) {
    putLine(p, "   " + printedNumber(number) + "  " + std::string(label));
}

std::string fitted(std::string_view text, std::size_t width) {
    std::string out;
    assignFitted(out, text, width);
    return out;
}

// "Ohio" at width 6 becomes "Ohio" and two blanks, at width 2 "Oh". text must not point into out,
// because the resize may move or cut the characters it refers to.
void assignFitted(std::string& out, std::string_view text, std::size_t width) {
    // Sized first, so a text shorter than the room needs no second allocation.
    text = text.substr(0, width);
    out.resize(width);
    std::copy(text.begin(), text.end(), out.begin());
    std::fill(out.begin() + static_cast<long>(text.size()), out.end(), ' ');
}

std::string rightAligned(long value, std::size_t width) {
    std::string out;
    assignRightAligned(out, value, width);
    return out;
}

void assignRightAligned(std::string& out, long value, std::size_t width) {
    // putRightAligned gets no width of its own: the size set here is the field it fills.
    out.resize(width);
    putRightAligned(out, value);
}

}  // namespace select_screen
