#include "select/select_screen.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/program.h"

namespace select_screen {

void useColor(Program& p, int foreground) {
    p.io.screen.setForeground(foreground);
}

void put(Program& p, std::string_view text) {
    p.io.screen.print(text);
}

void putLine(Program& p, std::string_view text) {
    p.io.screen.print(text);
    p.io.screen.newLine();
}

void putMenuItem(Program& p, int number, std::string_view label) {
    putLine(p, "   " + printedNumber(number) + "  " + std::string(label));
}

std::string fitted(std::string_view text, std::size_t width) {
    // Made at its width at once: the list makes several such columns a line.
    std::string out(width, ' ');
    text = text.substr(0, width);
    std::copy(text.begin(), text.end(), out.begin());
    return out;
}

std::string rightAligned(long value, std::size_t width) {
    const std::string text = numberText(value);
    if (text.size() >= width) return text.substr(text.size() - width);
    std::string aligned(width, ' ');
    std::copy(text.begin(), text.end(), aligned.end() - static_cast<long>(text.size()));
    return aligned;
}

}  // namespace select_screen
