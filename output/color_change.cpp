#include "output/color_change.h"

#include "core/configuration.h"
#include "core/line_input.h"
#include "core/number_text.h"
#include "output/output_context.h"

namespace {

constexpr int COLOR_TEXT_FIRST = 79;
constexpr int COLOR_TEXT_LAST = 87;
constexpr const char* EXAMPLE_TEXT = " e.g. ";

// The three numbers of the answer, separated by commas; a missing one counts as 0.
struct ColorAnswer {
    int text = 0, background = 0, border = 0;
};

ColorAnswer parseColors(std::string_view typed) {
    ColorAnswer answer;
    int* fields[] = {&answer.text, &answer.background, &answer.border};
    for (int* field : fields) {
        const auto comma = typed.find(',');
        *field = numberAnswer(typed.substr(0, comma));
        if (comma == std::string_view::npos) break;
        typed.remove_prefix(comma + 1);
    }
    return answer;
}

}  // namespace

void changeColors(OutputContext& p) {
    Screen& screen = p.io.screen;
    Settings& s = p.settings;
    for (;;) {
        screen.clear();
        showTextLines(p, COLOR_TEXT_FIRST, COLOR_TEXT_LAST);
        screen.newLine();
        screen.print(EXAMPLE_TEXT + printedNumber(s.textColor) + "," +
                     printedNumber(s.backgroundColor) + "," + printedNumber(s.borderColor) + "  ");
        const ColorAnswer answer = parseColors(askLine(p));
        // Text on its own colour cannot be read, blinking or not, and numbers beyond the PC
        // colours show nothing.
        const bool sound = validForeground(answer.text) && validBackground(answer.background) &&
                           validBackground(answer.border) &&
                           visibleColors(answer.text, answer.background);
        if (!sound) {
            p.io.bell.beep();
            continue;
        }
        s.textColor = answer.text;
        s.backgroundColor = answer.background;
        s.borderColor = answer.border;
        return;
    }
}
