#include "tools/kinscope_chart/person_box.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr const char* CONTINUED_TEXT = "continued on chart ";
constexpr const char* FROM_TEXT = "from chart ";
constexpr const char* SEE_TEXT = "see number ";
constexpr const char* RIN_TAG_START = "(RIN ";
constexpr const char* RIN_TAG_END = ")";
// The height of the font's capitals and ascenders over its size: DejaVu Sans's ascent.
constexpr double TEXT_ASCENT = 0.93;
// The width of a digit over the text size: every digit of DejaVu Sans is as wide.
constexpr double DIGIT_WIDTH = 0.64;
constexpr double NUMBER_GAP = 3;

enum class Line { Name, Note, Birth, Death, Rin };
// The lines in the order of need.
constexpr std::array<Line, 5> NEED = {Line::Name, Line::Note, Line::Birth, Line::Death, Line::Rin};

// The person's own texts, where they stand.
const std::string* personText(Line line, const ChartPerson& person, const BoxNote& note) {
    switch (line) {
        case Line::Name:
            return &person.name;
        case Line::Note:
            return &note.note;
        case Line::Birth:
            return note.brief ? nullptr : &person.birth;
        case Line::Death:
            return note.brief ? nullptr : &person.death;
        case Line::Rin:
            break;
    }
    return nullptr;
}

std::string lineText(Line line, const ChartPerson& person, const BoxNote& note) {
    if (line == Line::Rin) return RIN_TAG_START + std::to_string(person.rin) + RIN_TAG_END;
    const std::string* text = personText(line, person, note);
    return text == nullptr ? std::string() : *text;
}

// The lines with a text, in the order they stand in the box.
std::vector<Line> shownLines(const ChartPerson& person, const BoxNote& note) {
    constexpr std::array<Line, 5> ORDER = {Line::Name, Line::Birth, Line::Death, Line::Note,
                                           Line::Rin};
    std::vector<Line> lines;
    for (Line line : ORDER) {
        const std::string* text = personText(line, person, note);
        if (line == Line::Rin || (text != nullptr && !text->empty())) lines.push_back(line);
    }
    return lines;
}

BoxShade shadeOf(char sex) {
    if (sex == 'M') return BoxShade::Male;
    if (sex == 'F') return BoxShade::Female;
    return BoxShade::Unknown;
}
}  // namespace

std::string continuedNote(int chart) {
    return CONTINUED_TEXT + std::to_string(chart);
}

std::string fromNote(int chart) {
    return FROM_TEXT + std::to_string(chart);
}

std::string seeNote(const std::string& number) {
    return SEE_TEXT + number;
}

int boxLineCount(const ChartPerson& person, const BoxNote& note) {
    return static_cast<int>(shownLines(person, note).size());
}

double boxHeight(int lines, double textSize) {
    return 2 * BOX_PADDING + lines * LINE_SPACING * textSize;
}

ChartBox personBox(const ChartPerson& person, const ChartRect& rect, double textSize,
                   const BoxNote& note) {
    ChartBox box{rect, person.rin, shadeOf(person.sex), {}};
    std::vector<Line> lines = shownLines(person, note);
    const double lineHeight = LINE_SPACING * textSize;
    // A small allowance, so that a box made for so many lines holds them.
    constexpr double ROUNDING = 1e-9;
    const auto room = static_cast<std::size_t>(
        std::max(0.0, (rect.height - 2 * LEAST_PADDING) / lineHeight + ROUNDING));
    if (lines.size() > room) {
        std::vector<Line> kept;
        for (Line line : NEED) {
            if (kept.size() < room && std::find(lines.begin(), lines.end(), line) != lines.end())
                kept.push_back(line);
        }
        std::erase_if(lines,
                      [&](Line l) { return std::find(kept.begin(), kept.end(), l) == kept.end(); });
    }
    const double padding =
        std::clamp((rect.height - static_cast<double>(lines.size()) * lineHeight) / 2,
                   LEAST_PADDING, BOX_PADDING);
    const double textWidth = rect.width - 2 * BOX_PADDING;
    const double firstBaseline = rect.y + padding + TEXT_ASCENT * textSize;
    const double lastBaseline =
        firstBaseline +
        static_cast<double>(std::max<std::size_t>(lines.size(), 1) - 1) * lineHeight;
    // The number stands at the end of the last line, which is the shortest as a rule.
    const double numberRoom =
        note.number.empty()
            ? 0
            : static_cast<double>(note.number.size()) * DIGIT_WIDTH * note.numberSize + NUMBER_GAP;
    box.texts.reserve(lines.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        box.texts.push_back({lineText(lines[i], person, note), rect.x + BOX_PADDING,
                             firstBaseline + static_cast<double>(i) * lineHeight, textSize,
                             lines[i] == Line::Name, TextAnchor::Start, Ink::Text,
                             last ? std::max(0.0, textWidth - numberRoom) : textWidth, 0});
    }
    if (!note.number.empty()) {
        box.texts.push_back({note.number, rect.right() - BOX_PADDING, lastBaseline, note.numberSize,
                             false, TextAnchor::End, Ink::Faint, textWidth, 0});
    }
    return box;
}
