#include "output/option_lines.h"

#include "core/box_characters.h"
#include "core/number_text.h"
#include "output/output_context.h"

namespace {

using namespace box;

constexpr std::size_t DESCRIPTION_WIDTH = 80;
constexpr std::size_t NOTES_LINE_WIDTH = 68;
constexpr std::size_t MEMORY_FIELD_WIDTH = 7;

// count must not be negative: the cast would turn it into a huge length, which std::string refuses
// with an exception.
std::string lines(int count) {
    return std::string(static_cast<std::size_t>(count), HORIZONTAL);
}

// Shows just the first character of the path, so a path starting with C: gives "C:". Both callers
// pass labels of 16 characters, which makes the row 1 + 16 + 1 + 3 + 1 = 22, the width of the
// systemTop line; a label of another length would push the right edge out of line.
std::string driveLine(std::string_view label, const std::string& path) {
    // An empty path (read from a blank record) shows a blank drive letter.
    const char drive = path.empty() ? ' ' : path.front();
    return std::string(1, VERTICAL) + std::string(label) + drive + ":  " + VERTICAL;
}

// Empty in mode 0, otherwise exactly NOTES_LINE_WIDTH characters. In mode 1 the heading takes 19
// of the 68, leaving 49 for the search strings with two blanks after each: "WILL" and "BIRTH"
// bring the text to 19 + 6 + 7 = 32 before padding.
std::string notesLine(const Settings& s) {
    if (s.notesMode == 0) return {};
    std::string line;
    if (s.notesMode == 1) {
        line = "Notes selected by: ";
        // Search strings are counted from 1, so slot 0 is not read here.
        for (int i = 1; i <= NOTE_SEARCH_STRING_COUNT; ++i) {
            const std::string& text = s.noteSearchStrings[static_cast<std::size_t>(i)];
            if (text.starts_with(NO_SEARCH_STRING)) continue;
            line += text + "  ";
        }
        line += std::string(60, ' ');
    } else {
        line = " All notes will be output. " + std::string(41, ' ');
    }
    // Cuts as well as pads: search strings that run past column 68 lose their end on this line,
    // while the settings keep them whole.
    line.resize(NOTES_LINE_WIDTH, ' ');
    return line;
}

// Label texts are 28 characters; the right edge added in buildOptionLines makes 29 and the mark
// drawn before them 30. A new text must keep that length.
const char* printerLabel(int mode) {
    switch (mode) {
        case 1:
            return " 1 Print ( 80 column)... ON ";
        case 2:
            return " 1 Print (130 column)... ON ";
        default:
            return " 1 Print    (Printer)...OFF ";
    }
}

const char* printerDescription(int mode) {
    switch (mode) {
        case 1:
            return " Output will be printed.    80 column print     +++  Printer MUST be "
                   "On-Line!!! ";
        case 2:
            return " Output will be printed.   130 column print     +++  Printer MUST be "
                   "On-Line!!! ";
        default:
            return " Output will not be printed.              ...Press 1 or P or <Enter> to "
                   "toggle. ";
    }
}

const char* fileLabel(int mode) {
    switch (mode) {
        case 1:
            return " 2 File  ( 80 column)... ON ";
        case 2:
            return " 2 File  (130 column)... ON ";
        default:
            return " 2 File  (ASCII file)...OFF ";
    }
}

const char* fileDescription(int mode) {
    switch (mode) {
        case 1:
            return " Save output to file (80 column) for editing & printing appended to "
                   "KINSCOPE.OUT";
        case 2:
            return " Save output to file (130 col.) for editing & printing appended to "
                   "KINSCOPE.OUT ";
        default:
            return " Output NOT saved to file for editing/printing  ...2 or F or <Enter> to "
                   "toggle. ";
    }
}

// Unlike the printer and file texts, where an unexpected mode falls back to OFF, a mode other than
// 0 or 1 reads as all notes here, in notesDescription and in notesLine.
const char* notesLabel(int mode) {
    switch (mode) {
        case 0:
            return " 4 Notes             ...OFF ";
        case 1:
            return " 4 special notes to OUTPUT  ";
        default:
            return " 4 all notes will be output ";
    }
}

const char* notesDescription(int mode) {
    switch (mode) {
        case 0:
            return " Notes will not be OUTPUT                 ...Press 4 or N or <Enter> to "
                   "toggle. ";
        case 1:
            return " Search string for special notes selection...Press 4 or N or <Enter> to "
                   "toggle. ";
        default:
            return " All notes will be output                ...Press 4 or N or <Enter> to "
                   "toggle. ";
    }
}

struct FixedItem {
    const char* label;
    const char* description;
};

// Items 5 to 10, which do not change with the switches.
constexpr FixedItem FIXED_ITEMS[] = {
    {" 5 Color change  on monitor ",
     " Make a change of primary colors on your monitor       ...Press 5 or C or <Enter>. "},
    {" 6 Return    ...to TOP MENU ",
     " Return to the TOP MENU to start over                  ...Press 6 or R or <Enter>. "},
    {" 7 Order Output headings    ",
     " Set the order of the output headings (80, 130 columns)...Press 7 or O or <Enter>. "},
    {" 8 Help   ...call help file ",
     " Help         ...call and read KINSCOPE.HLP file       ...Press 8 or H or <Enter>. "},
    {" 9 Go            ...Execute ",
     " Press 9, G, or <Enter> when you see this, to Execute the output routine.       "},
    {" 0 Quit        ...go to DOS ",
     " Quit        ...Quit program and return to DOS         ...Press 0 or Q or <Enter>. "},
};
// The item number of FIXED_ITEMS[0]. Quit, at index 5, therefore becomes item 10 although its
// label shows 0.
constexpr int FIRST_FIXED_ITEM = 5;

}  // namespace

OptionLines buildOptionLines(OutputContext& p) {
    const Settings& s = p.settings;
    OptionLines o;
    o.outputTop = TOP_LEFT + lines(6) + " OUTPUT OPTIONS " + lines(6) + TOP_RIGHT;
    o.outputBottom = BOTTOM_LEFT + lines(28) + BOTTOM_RIGHT;
    o.hint = std::string(1, VERTICAL) + " --" + RIGHT_ARROW + " To change select 8 " + LEFT_ARROW +
             "-- " + VERTICAL;

    const char* labels[] = {
        printerLabel(s.printerMode), fileLabel(s.asciiFileMode),
        s.spreadsheetFileOn ? " 3 Save to .dta file ... ON " : " 3 Save (Spreadsheet)...OFF ",
        notesLabel(s.notesMode)};
    const char* descriptions[] = {
        printerDescription(s.printerMode), fileDescription(s.asciiFileMode),
        s.spreadsheetFileOn
            ? " Output saved to file for import to LOTUS 1-2-3.   ...appended to KINSCOPE.DTA  "
            : " Output not saved to a file for LOTUS 1-2-3..Press 3 or S or <Enter> to toggle. ",
        notesDescription(s.notesMode)};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        o.items[i + 1] = std::string(labels[i]) + VERTICAL;
        o.descriptions[i + 1] = descriptions[i];
    }
    for (std::size_t i = 0; i < std::size(FIXED_ITEMS); ++i) {
        o.items[FIRST_FIXED_ITEM + i] = std::string(FIXED_ITEMS[i].label) + VERTICAL;
        o.descriptions[FIRST_FIXED_ITEM + i] = FIXED_ITEMS[i].description;
    }
    for (auto& d : o.descriptions) d = d.substr(0, DESCRIPTION_WIDTH);

    o.systemTop = TOP_LEFT + lines(2) + " SYSTEM OPTIONS " + lines(2) + TOP_RIGHT;
    o.dataDrive = driveLine(" PAF data Drive ", s.dataPath);
    o.outputDrive = driveLine(" Outputs to     ", s.outputPath);
    const std::string memory =
        (numberText(p.io.memory.freeBytes()) + "    ").substr(0, MEMORY_FIELD_WIDTH);
    o.freeMemory = std::string(1, VERTICAL) + " " + memory + " Bytes free " + VERTICAL;
    o.notesLine = notesLine(s);
    return o;
}
