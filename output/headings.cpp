#include "output/headings.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "core/configuration.h"
#include "core/line_input.h"
#include "core/number_text.h"
#include "output/help_viewer.h"
#include "output/output_context.h"
#include "output/prompts.h"
#include "paf/text.h"

namespace {

constexpr int HEADING_HELP_PAGE = 10;
constexpr int HEADING_MENU_TEXT_FIRST = 8;
constexpr int HEADING_MENU_TEXT_LAST = 9;
constexpr int LIMIT_PAUSE_SECONDS = 2;
constexpr const char* END_OF_MAKER_ANSWER = "13";
constexpr int SETS_PER_WIDTH = 3;  // keys 1-3 choose the 80-column set, 4-6 the 130-column set
constexpr int HEADING_SET_CHOICES = 2 * SETS_PER_WIDTH;
constexpr int HELP_DIGIT = 7;

// Each number is a row of HeadingItemTable, listed from left to right. The sets are numbered after
// the menu keys 1, 2, 4 and 5; keys 3 and 6 start the makers instead.
constexpr std::initializer_list<int> DEFAULT_SET1 = {1, 3, 4, 5, 6, 7};
constexpr std::initializer_list<int> DEFAULT_SET2 = {11, 2, 3, 4, 6, 7};
constexpr std::initializer_list<int> DEFAULT_SET4 = {11, 2, 3, 4, 5, 7, 8, 9};
constexpr std::initializer_list<int> DEFAULT_SET5 = {1, 3, 4, 10, 5, 6, 7};

// MAKE_NOW is a passing state: the maker it starts replaces it with MADE_BY_USER, so the next
// buildHeadings does not ask again.
enum Selector { FIRST_DEFAULT = 0, SECOND_DEFAULT = 1, MAKE_NOW = 2, MADE_BY_USER = 3 };

// Fills an order from entry 1 (the rest stays 0) and returns its heading line.
std::string setOrder(std::span<int> order, std::initializer_list<int> rows) {
    // Clearing first removes what a longer earlier order left behind. {1, 3, 4, 5, 6, 7} fills
    // entries 1 to 6, and entry 0 stays 0, so the span needs at least one element more than there
    // are rows.
    std::fill(order.begin(), order.end(), 0);
    std::string heading;
    int entry = 1;
    for (int row : rows) {
        order[entry++] = row;
        heading += HeadingItemTable[row].text;
    }
    return heading;
}

void say(OutputContext& p, int color, std::string_view text) {
    p.io.screen.setForeground(color);
    p.io.screen.print(text);
    p.io.screen.newLine();
}

// What differs between the two makers.
struct Maker {
    const char* title;
    const char* exceeded;
    int limit;
    // The references and the span point into p.headings, so runMaker changes the real state even
    // though it receives a const Maker.
    int& selector;
    std::span<int> order;  // entries 1..size
    std::string& heading;
    std::string* reduced;  // the 130-column maker's display copy, else null
};

void showMakerScreen(OutputContext& p, const Maker& m, int columnsUsed) {
    const Settings& s = p.settings;
    p.io.screen.clear();
    say(p, s.textColor, m.title);
    p.io.screen.setForeground(s.promptColor);
    p.io.screen.print(" " + printedNumber(columnsUsed));
    say(p, s.textColor, " columns used for:");
    say(p, s.promptColor, m.reduced ? *m.reduced : m.heading);
    p.io.screen.newLine();
    say(p, s.textColor, "Which item do you want to add to the headings:");
    for (int row = 1; row <= HEADING_ITEM_COUNT; ++row) {
        std::string number = std::to_string(row);
        if (number.size() < 2) number.insert(0, " ");
        p.io.screen.print(number + ". ");
        p.io.screen.print(HeadingItemTable[row].label);
        p.io.screen.newLine();
    }
    p.io.screen.newLine();
    say(p, s.inputColor, "Retrn/Enter to continue program ...(no more headings)");
}

void runMaker(OutputContext& p, const Maker& m) {
    for (;;) {
        m.heading.clear();
        if (m.reduced) m.reduced->clear();
        m.selector = MADE_BY_USER;
        std::fill(m.order.begin(), m.order.end(), 0);
        int columnsUsed = 0;
        std::size_t itemCount = 0;
        bool exceeded = false;
        while (!exceeded) {
            showMakerScreen(p, m, columnsUsed);
            const std::string answer = textAnswer(askLine(p));
            if (answer.empty() || answer == END_OF_MAKER_ANSWER) return;
            const int row = numberAnswer(answer);
            // Only the answer "13" itself ends the maker; other numbers outside the item rows
            // are refused, and so is any item once the order is full.
            if (row < 1 || row >= HEADING_ITEM_COUNT || itemCount + 1 >= m.order.size()) {
                p.io.bell.beep();
                continue;
            }
            if (columnsUsed + HeadingItemTable[row].columns > m.limit) {
                p.io.screen.print(m.exceeded);
                p.io.screen.newLine();
                p.io.bell.beep();
                p.io.clock.wait(LIMIT_PAUSE_SECONDS);
                exceeded = true;
                continue;
            }
            m.order[++itemCount] = row;
            m.heading += HeadingItemTable[row].text;
            columnsUsed += HeadingItemTable[row].columns;
            if (m.reduced) *m.reduced = collapseBlanks(m.heading);
        }
    }
}

void sayExample(OutputContext& p, bool inForce, std::string_view example) {
    say(p, inForce ? p.settings.inputColor : p.settings.textColor, example);
}

void showHeadingMenu(OutputContext& p) {
    const HeadingState& h = p.headings;
    const Settings& s = p.settings;
    p.io.screen.clear();
    p.io.screen.setForeground(s.textColor);
    showTextLines(p, HEADING_MENU_TEXT_FIRST, HEADING_MENU_TEXT_LAST);
    p.io.screen.newLine();
    say(p, s.textColor, " 1  Default  80-column headings");
    sayExample(p, h.headingSet80 == FIRST_DEFAULT,
               "    GivenNames   Surname   RIN   DOB/*Ch   DOD/*Bu   PMRIN  MRIN");
    say(p, s.textColor, " 2  Default  80-column headings");
    sayExample(p, h.headingSet80 == SECOND_DEFAULT,
               "    IDNum    Surname    GivenNames  RIN  DOB/*Ch  PMRIN  MRIN");
    say(p, s.textColor, " 3  Set 80-column headings ...you make.");
    if (h.headingSet80 == MADE_BY_USER) say(p, s.inputColor, h.heading80);
    p.io.screen.newLine();
    say(p, s.textColor, " 4  Default 130-column headings");
    sayExample(p, h.headingSet130 == FIRST_DEFAULT,
               "    IDNum  Surname GivenNames RIN  DOB/*Ch  DOD/*Bu  MRIN  DOM   Spouse");
    say(p, s.textColor, " 5  Default 130-column headings");
    sayExample(p, h.headingSet130 == SECOND_DEFAULT,
               "    GivenNames   Surname    RIN      DOB/*Ch   PlDOB  DOD/*Bu  PMRIN  MRIN");
    say(p, s.textColor, " 6  Set 130-column headings ...you make.");
    if (h.headingSet130 == MADE_BY_USER) say(p, s.inputColor, h.heading130);
    p.io.screen.newLine();
    say(p, s.textColor, " 7 Help");
    say(p, s.textColor, " 0 Quit - no more changes");
    say(p, s.inputColor, "Present headings selected are shown in this color.");
    p.io.screen.print("Select 1 2 3 4 5 6 7 or 0:");
}

}  // namespace

void initHeadingTables(OutputContext& p) {
    p.settings.asciiFileMode = 0;
    p.settings.spreadsheetFileOn = false;
    p.headings.headingSet80 = FIRST_DEFAULT;
    p.headings.headingSet130 = FIRST_DEFAULT;
}

void buildHeadings(OutputContext& p) {
    HeadingState& h = p.headings;
    switch (h.headingSet80) {
        case FIRST_DEFAULT:
            h.heading80 = setOrder(h.listOrder80, DEFAULT_SET1);
            break;
        case SECOND_DEFAULT:
            h.heading80 = setOrder(h.listOrder80, DEFAULT_SET2);
            break;
        case MAKE_NOW:
            makeHeading80(p);
            break;
        default:
            break;
    }
    switch (h.headingSet130) {
        case FIRST_DEFAULT:
            h.heading130 = setOrder(h.listOrder130, DEFAULT_SET4);
            break;
        case SECOND_DEFAULT:
            h.heading130 = setOrder(h.listOrder130, DEFAULT_SET5);
            break;
        case MAKE_NOW:
            makeHeading130(p);
            break;
        default:
            break;
    }
    h.headingOrderText = collapseBlanks(h.heading80);
}

void makeHeading80(OutputContext& p) {
    HeadingState& h = p.headings;
    runMaker(p, Maker{"  Making 80 column headings", "EXCEEDED 80 COLUMNS! TRY AGAIN",
                      HEADING80_LIMIT, h.headingSet80, h.listOrder80, h.heading80, nullptr});
}

void makeHeading130(OutputContext& p) {
    HeadingState& h = p.headings;
    runMaker(p, Maker{"  Making 130 column headings", "EXCEEDED 131 COLUMNS! TRY AGAIN",
                      HEADING130_LIMIT, h.headingSet130, h.listOrder130, h.heading130,
                      &h.heading130Reduced});
}

void runHeadingMenu(OutputContext& p) {
    for (;;) {
        showHeadingMenu(p);
        readKey(p);
        const Answer key = p.out.reply;
        if (key == Answer::Zero || key == Answer::Quit || key == Answer::Escape) return;
        const int digit = digitOf(key);
        if (digit == HELP_DIGIT || key == Answer::Help) {
            showHelp(p, HEADING_HELP_PAGE);
        } else if (digit >= 1 && digit <= HEADING_SET_CHOICES) {
            const int choice = digit - 1;
            int& selector =
                choice < SETS_PER_WIDTH ? p.headings.headingSet80 : p.headings.headingSet130;
            selector = choice % SETS_PER_WIDTH;
            buildHeadings(p);
        } else {
            p.io.bell.beep();
        }
    }
}
