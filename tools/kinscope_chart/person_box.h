#pragma once
// One person's box, as both charts draw it: the name, the birth and the death lines and the
// RIN, a note where the chart sends the reader elsewhere, and the person's number small in the
// lower corner. A box too low for all its lines keeps the name, the note, the birth, the death and
// the RIN, in that order of need.
#include <string>

#include "tools/kinscope_chart/chart_drawing.h"
#include "tools/kinscope_chart/chart_people.h"

inline constexpr double BOX_PADDING = 3;      // around the lines, where the box has the room
inline constexpr double LEAST_PADDING = 0.5;  // where it has not
// From baseline to baseline, in text sizes: DejaVu Sans's ascent and descent.
inline constexpr double LINE_SPACING = 1.17;
inline constexpr double NUMBER_TEXT_SIZE = 6;  // the number in the corner
inline constexpr double LEAST_TEXT_SIZE = 6;   // no text of a chart is drawn smaller

struct BoxNote {
    std::string number;  // in the corner; empty for none
    std::string note;    // "continued on chart 2" and the like; empty for none
    bool brief = false;  // a person drawn in full elsewhere: the name, the note and the RIN
    double numberSize = NUMBER_TEXT_SIZE;
};

std::string continuedNote(int chart);
std::string fromNote(int chart);
std::string seeNote(const std::string& number);

// The lines the box would show with room for all of them.
int boxLineCount(const ChartPerson& person, const BoxNote& note);
// The height of a box of that many lines.
double boxHeight(int lines, double textSize);
ChartBox personBox(const ChartPerson& person, const ChartRect& rect, double textSize,
                   const BoxNote& note);
