#include "output/help_viewer.h"

#include <string_view>

#include "core/line_input.h"
#include "core/number_text.h"
#include "core/screen_blocks.h"
#include "output/output_context.h"
#include "platform/fatal.h"

namespace {

constexpr const char* HELP_TITLE =
    "                           KINSCOPE PROGRAM HELP               Page ";
constexpr const char* NEXT_PAGE_HINT = "Press H for next page of HELP";
constexpr const char* RETURN_HINT = "Press any other key to return to menu";
constexpr int HINT_INDENT = 22;
constexpr int FIRST_TEXT_ROW = 2;
constexpr int NEXT_HINT_ROW = 23;
constexpr int RETURN_HINT_ROW = 24;
constexpr std::size_t PAGE_COUNT_FIELD = 3;   // 4th and 5th characters of the first line
constexpr std::size_t PAGE_NUMBER_FIELD = 1;  // 2nd and 3rd characters of a marker line
constexpr std::size_t NUMBER_FIELD_LENGTH = 2;
constexpr char PAGE_MARKER = '*';
constexpr std::size_t FIRST_PAGE_LINE = 1;  // the line after the page count
constexpr const char* FIRST_PAGE_TAIL = "    ";
constexpr const char* OTHER_PAGE_TAIL = "          ";

// Cuts or fills the text to the screen width, so a row written over an older one leaves nothing of
// it behind.
std::string fullRow(std::string text) {
    text.resize(SCREEN_COLUMNS, ' ');
    return text;
}

int fieldNumber(const std::string& line, std::size_t position) {
    // A line too short to hold the field counts as 0; substr would throw for a position past the
    // end.
    if (position >= line.size()) return 0;
    return numberAnswer(line.substr(position, NUMBER_FIELD_LENGTH));
}

bool isPageMarker(const std::string& line) {
    return !line.empty() && line[0] == PAGE_MARKER;
}

HelpText readHelpFile(OutputContext& p) {
    const auto bytes = p.io.files.readWhole(p.options.helpFile);
    if (!bytes) throw FatalError("open", p.options.helpFile, "the help file is missing");
    HelpText help;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        help.lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return help;
}

}  // namespace

std::string HelpText::readLine() {
    return atEnd() ? std::string{} : lines[next++];
}

void showHelp(OutputContext& p, int wantedPage) {
    HelpText help = readHelpFile(p);
    const int pageCount = help.lines.empty() ? 0 : fieldNumber(help.lines[0], PAGE_COUNT_FIELD);

    p.io.screen.clear();
    prepareMenuScreen(p);
    // A wanted page beyond the count shows the last page. A file that ends before the page is
    // found shows the last page it holds, with blank rows for the lines it lacks.
    int pageShown = 0;
    std::size_t lastPageStart = FIRST_PAGE_LINE;
    bool found = false;
    while (!found && !help.atEnd()) {
        const std::string line = help.readLine();
        if (isPageMarker(line)) {
            pageShown = fieldNumber(line, PAGE_NUMBER_FIELD);
            lastPageStart = help.next;
        }
        found = pageShown == wantedPage || pageShown == pageCount;
    }
    if (!found) help.next = lastPageStart;
    Answer key = showHelpPage(p, help, pageShown, pageCount);
    while (key == Answer::Help && pageShown < pageCount && !help.atEnd()) {
        const std::string line = help.readLine();
        if (isPageMarker(line)) pageShown = fieldNumber(line, PAGE_NUMBER_FIELD);
        key = showHelpPage(p, help, pageShown, pageCount);
    }
    const Settings& s = p.settings;
    p.io.screen.setColors(s.textColor, s.backgroundColor, s.borderColor);
}

Answer showHelpPage(OutputContext& p, HelpText& text, int pageShown, int pageCount) {
    const int frame = p.display.menuFrameColor;
    const int bar = p.display.barAttribute;
    p.io.screen.clear();
    std::string title = HELP_TITLE + numberText(pageShown);
    title += pageShown == 1 ? " of " + numberText(pageCount) + FIRST_PAGE_TAIL : OTHER_PAGE_TAIL;
    putScreenText(p, 1, 1, fullRow(title), frame);
    for (int row = FIRST_TEXT_ROW; row < FIRST_TEXT_ROW + HELP_PAGE_LINES; ++row) {
        putScreenText(p, row, 1, fullRow(text.readLine()), frame);
    }
    const std::string indent(HINT_INDENT, ' ');
    putScreenText(p, NEXT_HINT_ROW, 1, fullRow(indent + NEXT_PAGE_HINT), bar);
    putScreenText(p, RETURN_HINT_ROW, 1, fullRow(indent + RETURN_HINT), bar);
    putScreenText(p, STATUS_ROW, 1, fullRow(""), frame);
    return answerOf(waitKey(p));
}
