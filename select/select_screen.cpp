#include "select/select_screen.h"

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
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string rightAligned(long value, std::size_t width) {
    const std::string text = numberText(value);
    if (text.size() >= width) return text.substr(text.size() - width);
    std::string aligned(width - text.size(), ' ');
    aligned += text;
    return aligned;
}

}  // namespace select_screen
