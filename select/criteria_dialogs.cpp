#include "select/criteria_dialogs.h"

#include <array>

#include "core/configuration.h"
#include "core/line_input.h"
#include "core/number_text.h"
#include "output/prompts.h"
#include "paf/text.h"
#include "select/select_context.h"
#include "select/select_screen.h"

using namespace select_screen;

namespace {

constexpr int NAME_TEXT_FIRST = 122, NAME_TEXT_LAST = 124;
constexpr int LIVING_TEXT_FIRST = 125, LIVING_TEXT_LAST = 128;
constexpr int YEAR_TEXT_FIRST = 5, YEAR_TEXT_LAST = 7;
constexpr int PLACE_TEXT_FIRST = 129, PLACE_TEXT_LAST = 132;
constexpr int PRINT_ZONE_WIDTH = 14;
constexpr int LAST_PRINT_ZONE = 57;
constexpr std::size_t STATE_CODE_LENGTH = 2;
constexpr std::size_t YEAR_ANSWER_MIN = 4, YEAR_ANSWER_MAX = 9;
constexpr std::size_t YEAR_DIGITS = 4;
constexpr int EARLIEST_YEAR = 1000;

// Lets one entry loop serve both the name and the place strings. The list and its count are
// references, so enterStrings changes the criteria themselves and nothing has to be copied back.
struct StringEntry {
    SelectStrings& strings;
    int& count;
    bool showsTextRecords;  // the name strings repeat their explanation on every screen
    const char* listTitle;
    const char* prompt;
    bool marksStateCodes;
};

// Moves to the next print zone of 14 columns after text that began in the zone at startColumn.
void nextPrintZone(SelectContext& p, int startColumn) {
    const int zoneAfterStart = ((startColumn - 1) / PRINT_ZONE_WIDTH + 1) * PRINT_ZONE_WIDTH + 1;
    const int column = p.io.screen.cursorColumn();
    int zone = zoneAfterStart;
    while (zone < column) zone += PRINT_ZONE_WIDTH;
    if (zone > LAST_PRINT_ZONE) {
        p.io.screen.newLine();
    } else {
        p.io.screen.locate(p.io.screen.cursorRow(), zone);
    }
}

void showStringList(SelectContext& p, const StringEntry& e) {
    putLine(p);
    if (e.showsTextRecords) {
        showTextLines(p, NAME_TEXT_FIRST, NAME_TEXT_LAST);
        putLine(p);
    }
    putLine(p, e.listTitle);
    useColor(p, p.settings.inputColor);
    for (int k = 1; k <= e.count; ++k) {
        const int start = p.io.screen.cursorColumn();
        if (k <= SELECT_STRING_LIMIT) put(p, e.strings[k]);
        nextPrintZone(p, start);
    }
    useColor(p, p.settings.textColor);
    putLine(p);
    putLine(p);
    putLine(p, " Retrn/Enter to continue     ...go to Sort options,");
    putLine(p, " or  Q to QUIT         ...return to Select options,");
    useColor(p, p.settings.inputColor);
    put(p, "                   ...INPUT ANOTHER ");
    put(p, e.prompt);
}

// The entry being typed is always counted; an empty answer takes it back and ends the list.
StatusFlag enterStrings(SelectContext& p, const StringEntry& e) {
    for (;;) {
        showStringList(p, e);
        const std::string answer = textAnswer(askLine(p));
        if (answer == "Q" || answer == "q") return StatusFlag::Abandon;
        if (answer.empty()) {
            --e.count;
            return StatusFlag::None;
        }
        if (e.count > SELECT_STRING_LIMIT) {
            p.io.bell.beep();
        } else {
            std::string& stored = e.strings[e.count];
            stored = toUpperCase(answer);
            p.headings.selectDescription += " " + stored;
            if (e.marksStateCodes && stored.size() == STATE_CODE_LENGTH) stored += ' ';
            ++e.count;
        }
        p.io.screen.clear();
        useColor(p, p.settings.textColor);
    }
}

}  // namespace

StatusFlag askNameStrings(SelectContext& p) {
    SelectCriteria& s = p.select;
    s.nameStringCount = 1;
    s.nameStrings.fill({});
    p.io.screen.clear();
    putLine(p, "Your select will search RINs " + s.rinListText);
    putLine(p);
    putLine(p, "You may include 50 search strings in the select.");
    return enterStrings(
        p, {s.nameStrings, s.nameStringCount, true,
            "You have selected the following search strings: ", "SEARCH STRING ", false});
}

StatusFlag askPlaceStrings(SelectContext& p) {
    SelectCriteria& s = p.select;
    s.placeStringCount = 1;
    s.placeStrings.fill({});
    useColor(p, p.settings.textColor);
    showTextLines(p, PLACE_TEXT_FIRST, PLACE_TEXT_LAST);
    return enterStrings(p, {s.placeStrings, s.placeStringCount, false,
                            "You have selected the following state/country search strings: ",
                            "STATE/COUNTRY SEARCH STRING ", true});
}

void askLivingChoice(SelectContext& p) {
    struct LivingChoice {
        char key;
        int choice;
        const char* description;
    };
    static constexpr std::array<LivingChoice, 3> CHOICES{{
        {'1', SELECT_LIVING_ALL, "-all"},
        {'2', SELECT_LIVING_MALES, "-Male only"},
        {'3', SELECT_LIVING_FEMALES, "-Female only"},
    }};
    for (;;) {
        useColor(p, p.settings.textColor);
        putLine(p);
        showTextLines(p, LIVING_TEXT_FIRST, LIVING_TEXT_LAST);
        putLine(p);
        useColor(p, p.settings.inputColor);
        put(p, "Select 1  2  or 3  ");
        readKeyEcho(p);
        for (const LivingChoice& c : CHOICES) {
            if (p.out.reply == keyAnswer(c.key)) {
                p.select.selectChoice = c.choice;
                p.headings.selectDescription += c.description;
                return;
            }
        }
        p.io.bell.beep();
    }
}

StatusFlag askBirthYears(SelectContext& p) {
    SelectCriteria& s = p.select;
    for (;;) {
        putLine(p);
        useColor(p, p.settings.textColor);
        showTextLines(p, YEAR_TEXT_FIRST, YEAR_TEXT_LAST);
        putLine(p);
        useColor(p, p.settings.inputColor);
        put(p, "Enter year or range: ");
        const std::string answer = textAnswer(readLine(p));
        if (answer == "Q" || answer == "q") return StatusFlag::Abandon;
        if (answer.size() < YEAR_ANSWER_MIN || answer.size() > YEAR_ANSWER_MAX) {
            p.io.bell.beep();
            continue;
        }
        // The first and the last four characters: "1850", "1850-1900" and "18501900" all work.
        const int from = numberAnswer(answer.substr(0, YEAR_DIGITS));
        const int to = numberAnswer(answer.substr(answer.size() - YEAR_DIGITS));
        if (from < EARLIEST_YEAR || to < EARLIEST_YEAR || to < from) {
            p.io.bell.beep();
            continue;
        }
        s.birthYearFrom = from;
        s.birthYearTo = to;
        p.headings.selectDescription += numberText(from);
        if (to != from) p.headings.selectDescription += " to " + numberText(to);
        return StatusFlag::None;
    }
}
