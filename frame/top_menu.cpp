#include "frame/top_menu.h"

#include <array>

#include "core/bar_menu.h"
#include "core/box_characters.h"
#include "core/screen_blocks.h"
#include "core/status_line.h"
#include "frame/program.h"
#include "output/option_lines.h"

namespace {

// Bars are numbered from 1, and number 10 is the one shown as 0.
constexpr int BAR_COUNT = 10;
// The width is the 20 characters of a bar line and one frame character on each side.
constexpr int BOX_ROW = 2, BOX_COLUMN = 30, BOX_WIDTH = 22;
constexpr int DESCRIPTION_ROW = 1, DESCRIPTION_WIDTH = 80;
constexpr int ARROW_HINT_ROW = 14, ARROW_HINT_COLUMN = 20;
constexpr int LETTER_HINT_ROW = 15, LETTER_HINT_COLUMN = 13;
constexpr int SYSTEM_BOX_ROW = 18, SYSTEM_BOX_COLUMN = 50;
// This box takes rows 17 to 23: its top, four items, the hint and the bottom. The notes line
// follows in row 24.
constexpr int OUTPUT_BOX_ROW = 17, OUTPUT_BOX_COLUMN = 5;
constexpr int NOTES_ROW = 24, NOTES_COLUMN = 5;
constexpr int OUTPUT_STATUS_ITEMS = 4;

using namespace box;

constexpr const char* LETTER_HINT = "Select may also be made by pressing Number or Capital letter";
constexpr const char* PRINTER_REMINDER = "    Printer must be ON-LINE ";
constexpr const char* MEMORY_LABEL = "  RAM space avail.  ";

// The widths are part of the layout: a bar line of another length would shift the right frame and
// no longer fit the 22 attributes of the highlighted row.
struct Bar {
    const char* line;         // 20 characters
    const char* description;  // 80 characters
    char letter;
};

constexpr std::array<Bar, BAR_COUNT> BARS = {{
    {" 1 Ahnentafel       ",
     " Ahnentafel listing from name input     ...Press 1 or A or <Enter> at this bar. ", 'A'},
    {" 2 Children         ",
     " Children & grandchildren of input name ...Press 2 or C or <Enter> at this bar. ", 'C'},
    {" 3 Roots            ",
     " Father roots or Mother roots           ...Press 3 or R or <Enter> at this bar. ", 'R'},
    {" 4 Identify         ",
     " Identify by RIN, name string or dates  ...Press 4 or I or <Enter> at this bar. ", 'I'},
    {" 5 Parents          ",
     " Parents and Grandparents of input name ...Press 5 or P or <Enter> at this bar. ", 'P'},
    {" 6 Format outputs   ",
     " Format outputs - Surname, RIN, DOB, etc...Press 6 or F or <Enter> at this bar. ", 'F'},
    {" 7 Select/Sort      ",
     " Select, and Sort records for output    ...Press 7 or S or <Enter> at this bar. ", 'S'},
    {" 8 Output Options   ",
     " Change Output options - printer,files  ...Press 8 or O or <Enter> at this bar. ", 'O'},
    {" 9 Help             ",
     " Call up Help file                      ...Press 9 or H or <Enter> at this bar. ", 'H'},
    {" 0 Quit.... to DOS  ",
     " Press 0, Q, <ESC>, or <Enter> at this bar to end the program - return to DOS   ", 'Q'},
}};

// The number must be 1 to BAR_COUNT; it is not checked, and 0 would index far outside the table.
const Bar& bar(int number) {
    return BARS[static_cast<std::size_t>(number - 1)];
}

// The bar a lookup code chooses, or 0: the bar number, its digit, its letter in either case,
// and Esc for Quit.
int lookupBar(int code) {
    // The remainder turns bar 10 into the digit 0. For bar 3 the codes 3, '3', 'R' and 'r' all
    // match; the plain 3 is what Enter supplies. No two bars share a letter, so the order of the
    // search does not matter.
    for (int number = 1; number <= BAR_COUNT; ++number) {
        const char digit = static_cast<char>('0' + number % BAR_COUNT);
        const char letter = bar(number).letter;
        const char lower = static_cast<char>(letter - 'A' + 'a');
        if (code == number || code == digit || code == letter || code == lower) return number;
    }
    return code == KEY_ESC ? BAR_COUNT : 0;
}

// The bottom frame line of the 22-column boxes.
std::string boxBottom() {
    return BOTTOM_LEFT + std::string(BOX_WIDTH - 2, HORIZONTAL) + BOTTOM_RIGHT;
}

// One attribute byte for each character cell, all the same, ready for single cells to be changed.
std::string frameAttrs(int width, int attribute) {
    return std::string(static_cast<std::size_t>(width), static_cast<char>(attribute));
}

// Fills rows 2 to 13, with bar n in row 2 + n, and puts the description of the highlighted bar in
// row 1. All bars are drawn each time, so the one highlighted before goes back to the frame
// colour.
void drawMenuBox(Program& p) {
    const int frame = p.display.menuFrameColor;
    const int highlight = p.display.topMenuBar;
    // Corner, one line character, 19 characters of title and corner make the 22 columns of the
    // box.
    const std::string top =
        std::string(1, TOP_LEFT) + HORIZONTAL + " KINSCOPE TOP MENU " + TOP_RIGHT;
    const std::string bottom = boxBottom();
    putScreenText(p, BOX_ROW, BOX_COLUMN, top, frame);
    for (int number = 1; number <= BAR_COUNT; ++number) {
        const int row = BOX_ROW + number;
        if (number != highlight) {
            putScreenText(p, row, BOX_COLUMN,
                          std::string(1, VERTICAL) + bar(number).line + VERTICAL, frame);
            continue;
        }
        std::string attrs = frameAttrs(BOX_WIDTH, p.display.barAttribute);
        // The two ends keep the frame colour, so the highlight covers only the 20 characters
        // between them. The arrow stands in the place of the left frame.
        attrs.front() = attrs.back() = static_cast<char>(frame);
        putScreenBlock(p, row, BOX_COLUMN, 1, BOX_WIDTH,
                       std::string(1, RIGHT_ARROW) + bar(number).line + VERTICAL, attrs);
    }
    putScreenText(p, BOX_ROW + BAR_COUNT + 1, BOX_COLUMN, bottom, frame);
    // A description fills all 80 columns and so covers the one before it; the cut keeps a longer
    // text within the row.
    putScreenText(p, DESCRIPTION_ROW, 1,
                  std::string(bar(highlight).description).substr(0, DESCRIPTION_WIDTH),
                  p.display.barAttribute);
}

void drawPicture(Program& p, const OptionLines& o) {
    const int frame = p.display.menuFrameColor;
    // Set before drawMenuBox, which reads it. Each full drawing therefore puts the highlight back
    // on the default bar.
    p.display.topMenuBar = TOP_MENU_DEFAULT_BAR;
    drawMenuBox(p);
    const std::string arrowHint = std::string(" To move highlighted-select-bar use ") + DOWN_ARROW +
                                  " " + UP_ARROW + " keys ";
    putScreenText(p, ARROW_HINT_ROW, ARROW_HINT_COLUMN, arrowHint, ALERT_ATTRIBUTE);
    putScreenText(p, LETTER_HINT_ROW, LETTER_HINT_COLUMN, LETTER_HINT, ALERT_ATTRIBUTE);
    if (p.settings.printerMode > 0) {
        p.display.statusText = PRINTER_REMINDER;
        showStatusBlinking(p);
    }

    // Six lines for rows 18 to 23, so this box ends level with the output box.
    const std::string systemBox[] = {o.systemTop,
                                     o.dataDrive,
                                     o.outputDrive,
                                     o.freeMemory,
                                     std::string(1, VERTICAL) + MEMORY_LABEL + VERTICAL,
                                     boxBottom()};
    for (int i = 0; i < static_cast<int>(std::size(systemBox)); ++i) {
        putScreenText(p, SYSTEM_BOX_ROW + i, SYSTEM_BOX_COLUMN, systemBox[i], frame);
    }

    putScreenText(p, OUTPUT_BOX_ROW, OUTPUT_BOX_COLUMN, o.outputTop, frame);
    // Items are taken from index 1. Only the left frame is added here, so an item has to bring its
    // own right end.
    for (int item = 1; item <= OUTPUT_STATUS_ITEMS; ++item) {
        putScreenText(p, OUTPUT_BOX_ROW + item, OUTPUT_BOX_COLUMN,
                      VERTICAL + o.items[static_cast<std::size_t>(item)], frame);
    }
    putScreenText(p, OUTPUT_BOX_ROW + OUTPUT_STATUS_ITEMS + 1, OUTPUT_BOX_COLUMN, o.hint, frame);
    putScreenText(p, OUTPUT_BOX_ROW + OUTPUT_STATUS_ITEMS + 2, OUTPUT_BOX_COLUMN, o.outputBottom,
                  frame);
    if (p.settings.notesMode > 0) {
        putScreenText(p, NOTES_ROW, NOTES_COLUMN, o.notesLine, NOTES_LINE_ATTRIBUTE);
    }
}

}  // namespace

int topMenu(Program& p) {
    prepareMenuScreen(p);
    // Built once for each call: full redraws reuse these lines, and changed options show the next
    // time the menu is opened.
    const OptionLines options = buildOptionLines(p);
    drawPicture(p, options);
    for (;;) {
        const std::string key = waitKey(p);
        int code = barMenuCode(key);
        int& highlight = p.display.topMenuBar;
        // Only a key judged by its last character can be Enter or an arrow: typed "H" and "P"
        // share the arrows' codes but choose their bars.
        const bool direct = !key.empty() && static_cast<unsigned char>(key.front()) >= '1';
        if (!direct) {
            if (code == KEY_ENTER) {
                // The bar number itself becomes the code, and lookupBar accepts it as it is.
                code = highlight;
            } else if (code == scan::UP) {
                // The reference changes the shared state, which drawMenuBox reads next. Up from
                // bar 1 goes to bar 10, and down from bar 10 to bar 1.
                highlight = highlight == 1 ? BAR_COUNT : highlight - 1;
                drawMenuBox(p);
                continue;
            } else if (code == scan::DOWN) {
                highlight = highlight == BAR_COUNT ? 1 : highlight + 1;
                drawMenuBox(p);
                continue;
            }
        }
        if (const int chosen = lookupBar(code); chosen > 0) {
            p.io.screen.clear();
            return chosen;
        }
        // The key chose nothing: the screen is drawn afresh and the loop waits again.
        drawPicture(p, options);
    }
}
