#include "output/output_options.h"

#include <string>
#include <string_view>

#include "core/bar_menu.h"
#include "core/configuration.h"
#include "core/control.h"
#include "core/screen_blocks.h"
#include "core/status_line.h"
#include "output/color_change.h"
#include "output/headings.h"
#include "output/help_viewer.h"
#include "output/notes_printer.h"
#include "output/option_lines.h"
#include "output/output_context.h"
#include "output/output_files.h"
#include "output/report_headers.h"

namespace {

constexpr int ITEM_COUNT = 10;
constexpr int DEFAULT_ITEM = 9;  // Go: Enter alone runs the Select/Sort output
constexpr int HELP_PAGE = 10;

constexpr int CODE_ENTER = 13;
constexpr int CODE_UP = 72;
constexpr int CODE_DOWN = 80;

constexpr int DESCRIPTION_ROW = 1;
constexpr int BOX_TOP_ROW = 2;
constexpr int BOX_COLUMN = 25;
// One mark plus a 29-character label, so the box covers columns 25 to 54.
constexpr int BOX_WIDTH = 30;
constexpr int ARROW_HINT_ROW = 14;
constexpr int ARROW_HINT_COLUMN = 20;
constexpr int LETTER_HINT_ROW = 15;
constexpr int LETTER_HINT_COLUMN = 13;
constexpr int HINT_ATTRIBUTE = 0x4E;
// Four summary rows fill 19 to 22, directly above NOTES_ROW; a fifth would be overwritten by the
// notes line.
constexpr int SUMMARY_ROW = 19;
constexpr int SUMMARY_COLUMN = 5;
constexpr int SUMMARY_WIDTH = 70;
constexpr int NOTES_ROW = 23;
constexpr int NOTES_COLUMN = 5;
constexpr int NOTES_WIDTH = 68;
constexpr int NOTES_ATTRIBUTE = 0x02;

constexpr char ITEM_MARK = '\xB3';       // the box's left edge
constexpr char HIGHLIGHT_MARK = '\x1A';  // the arrow before the highlighted item
constexpr char DOWN_ARROW = '\x19';
constexpr char UP_ARROW = '\x18';
constexpr char CONDENSED_ON = 15;
constexpr char CONDENSED_OFF = 18;

constexpr const char* GO_STATUS = "  Go returns to TOP MENU to make job selection!";
constexpr const char* SPREADSHEET_WARNING =
    " WARNING Save file for Spreadsheet only works with 7 Select";
constexpr const char* PRINTER_WARNING = "     Printer must be ON-LINE ";
constexpr const char* LETTER_HINT = "Select may also be made by pressing Number or Capital letter";

// The values must follow the item order of buildOptionLines, because Enter returns the highlighted
// row number as the choice. Moving an item means changing both, and the digits in KEY_TABLE.
enum Choice { PRINT = 1, ASCII_FILE, SAVE, NOTES, COLOR, RETURN, ORDER, HELP, GO, QUIT };

// The key table: each choice is its own number (what Enter gives), its digit and its letter in
// both cases; Return also answers Esc.
struct KeyEntry {
    int choice;
    // As a string_view made from a literal it leaves out the closing zero, so code 0 matches no
    // entry.
    std::string_view keys;
};
constexpr KeyEntry KEY_TABLE[] = {
    {PRINT, "1Pp"},      {ASCII_FILE, "2Ff"}, {SAVE, "3Ss"}, {NOTES, "4Nn"}, {COLOR, "5Cc"},
    {RETURN, "6Rr\x1B"}, {ORDER, "7Oo"},      {HELP, "8Hh"}, {GO, "9Gg"},    {QUIT, "0Qq"},
};

// Gives 0 when nothing matches, which is free to mean "none" because Quit is 10, not 0. Choice
// numbers 1 to 10 cannot be mistaken for keys, since the lowest key code in the table is Esc, 27.
// For example, '7' arrives as 55 and gives ORDER, as do 'O', 'o' and the number 7.
int lookupChoice(int code) {
    for (const KeyEntry& entry : KEY_TABLE) {
        if (code == entry.choice) return entry.choice;
        for (char key : entry.keys) {
            if (code == static_cast<unsigned char>(key)) return entry.choice;
        }
    }
    return 0;
}

// Cuts or pads to exactly width, so a new text also covers what a longer one left behind in the
// same columns.
std::string fitted(std::string text, int width) {
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

void drawSummary(OutputContext& p) {
    const int bar = p.display.barAttribute;
    const std::string dateLine = " Your Select/Sort/Order options are: " + std::string(10, ' ') +
                                 "Date is " + headerDate(p) + std::string(20, ' ');
    const std::string rows[] = {
        dateLine,
        " SELECT  " + p.headings.selectDescription,
        " SORT  " + p.headings.sortDescription,
        " ORDER  " + p.headings.headingOrderText,
    };
    int row = SUMMARY_ROW;
    for (const std::string& text : rows) {
        putScreenText(p, row++, SUMMARY_COLUMN, fitted(text, SUMMARY_WIDTH), bar);
    }
}

// The box of items and the description of the highlighted one.
void drawMenuBox(OutputContext& p, const OptionLines& lines, int highlighted) {
    const int frame = p.display.menuFrameColor;
    putScreenText(p, BOX_TOP_ROW, BOX_COLUMN, lines.outputTop, frame);
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        const int row = BOX_TOP_ROW + item;
        const std::string& label = lines.items[static_cast<std::size_t>(item)];
        if (item != highlighted) {
            putScreenText(p, row, BOX_COLUMN, ITEM_MARK + label, frame);
            continue;
        }
        std::string attrs(BOX_WIDTH, static_cast<char>(p.display.barAttribute));
        attrs.front() = attrs.back() = static_cast<char>(frame);
        putScreenBlock(p, row, BOX_COLUMN, 1, BOX_WIDTH, HIGHLIGHT_MARK + label, attrs);
    }
    putScreenText(p, BOX_TOP_ROW + ITEM_COUNT + 1, BOX_COLUMN, lines.outputBottom, frame);
    putScreenText(p, DESCRIPTION_ROW, 1,
                  fitted(lines.descriptions[static_cast<std::size_t>(highlighted)], SCREEN_COLUMNS),
                  p.display.barAttribute);
}

void drawMenu(OutputContext& p, const OptionLines& lines, int highlighted) {
    drawMenuBox(p, lines, highlighted);
    const std::string arrowHint = std::string(" To move highlighted-select-bar use ") + DOWN_ARROW +
                                  " " + UP_ARROW + " keys ";
    putScreenText(p, ARROW_HINT_ROW, ARROW_HINT_COLUMN, arrowHint, HINT_ATTRIBUTE);
    putScreenText(p, LETTER_HINT_ROW, LETTER_HINT_COLUMN, LETTER_HINT, HINT_ATTRIBUTE);
    if (p.settings.spreadsheetFileOn) {
        p.display.statusText = SPREADSHEET_WARNING;
        showStatusAlert(p);
    }
    if (p.settings.printerMode > OUTPUT_OFF) {
        p.display.statusText = PRINTER_WARNING;
        showStatusBlinking(p);
    }
}

// Reads keys by the bar-menu rules until one names a choice; the arrows move the highlight.
int readChoice(OutputContext& p, const OptionLines& lines) {
    int highlighted = DEFAULT_ITEM;
    drawMenu(p, lines, highlighted);
    for (;;) {
        const std::string key = waitKey(p);
        const int code = barMenuCode(key);
        // Only a key judged by its last character can be Enter or an arrow: typed "H" and "P"
        // share the arrows' codes but choose Help and Print.
        const bool direct = !key.empty() && static_cast<unsigned char>(key.front()) >= '1';
        if (!direct && code == CODE_ENTER) return highlighted;
        if (!direct && (code == CODE_UP || code == CODE_DOWN)) {
            highlighted = code == CODE_UP ? (highlighted == 1 ? ITEM_COUNT : highlighted - 1)
                                          : (highlighted == ITEM_COUNT ? 1 : highlighted + 1);
            drawMenuBox(p, lines, highlighted);
            continue;
        }
        if (const int choice = lookupChoice(code)) return choice;
        drawMenu(p, lines, highlighted);
    }
}

void showMenuScreen(OutputContext& p, const OptionLines& lines) {
    prepareMenuScreen(p);
    drawSummary(p);
    if (p.settings.notesMode > 0) {
        putScreenText(p, NOTES_ROW, NOTES_COLUMN, fitted(lines.notesLine, NOTES_WIDTH),
                      NOTES_ATTRIBUTE);
    }
    if (p.out.reportKind == ReportKind::None) {
        p.display.statusText = GO_STATUS;
        showStatus(p);
    }
}

// True for Go with a Select/Sort pending, which the caller runs.
bool carryOut(OutputContext& p, int choice) {
    switch (choice) {
        case PRINT:
            togglePrinter(p);
            break;
        case ASCII_FILE:
            toggleAsciiFile(p);
            break;
        case SAVE:
            toggleSpreadsheetFile(p);
            break;
        case NOTES:
            chooseNotes(p);
            break;
        case COLOR:
            changeColors(p);
            break;
        case ORDER:
            runHeadingMenu(p);
            break;
        case HELP:
            showHelp(p, HELP_PAGE);
            break;
        case GO:
            // Only a Select/Sort dialog leaves something to run; otherwise Go leads back to
            // the top menu, as the status line says.
            if (p.out.reportKind == ReportKind::SelectSort) return true;
            throw ReturnToTopMenu{};
        case QUIT:
            throw QuitProgram{};
        default:
            throw ReturnToTopMenu{};
    }
    return false;
}

}  // namespace

void runOutputOptions(OutputContext& p) {
    for (;;) {
        const OptionLines lines = buildOptionLines(p);
        showMenuScreen(p, lines);
        const int choice = readChoice(p, lines);
        p.menuChoice = choice;
        p.io.screen.clear();
        if (carryOut(p, choice)) return;
    }
}

void togglePrinter(OutputContext& p) {
    int& mode = p.settings.printerMode;
    switch (mode) {
        case OUTPUT_OFF:
            if (!openPrinter(p)) break;
            mode = PRINTER_80_COLUMNS;
            p.io.printer.setLineWidth(PRINTER_NARROW_WIDTH);
            break;
        case PRINTER_80_COLUMNS:
            mode = PRINTER_130_COLUMNS;
            p.io.printer.setLineWidth(PRINTER_WIDE_WIDTH);
            printLine(p, std::string(1, CONDENSED_ON));
            break;
        default:
            mode = OUTPUT_OFF;
            p.io.printer.setLineWidth(PRINTER_NARROW_WIDTH);
            printLine(p, std::string(1, CONDENSED_OFF));
            flushPrinter(p);       // all that was printed is in the spool once it is off
            p.io.printer.close();  // and another run may print into it
            break;
    }
}

void toggleAsciiFile(OutputContext& p) {
    int& mode = p.settings.asciiFileMode;
    switch (mode) {
        case OUTPUT_OFF:
            if (openAsciiFile(p)) mode = ASCII_FILE_80_COLUMNS;
            break;
        case ASCII_FILE_80_COLUMNS:
            mode = ASCII_FILE_130_COLUMNS;
            break;
        default:
            closeAsciiFile(p);
            mode = OUTPUT_OFF;
            break;
    }
}

void toggleSpreadsheetFile(OutputContext& p) {
    if (!p.settings.spreadsheetFileOn) {
        if (openSpreadsheetFile(p)) p.settings.spreadsheetFileOn = true;
    } else {
        closeSpreadsheetFile(p);
        p.settings.spreadsheetFileOn = false;
    }
}
