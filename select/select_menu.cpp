#include "select/select_menu.h"

#include <array>

#include "core/configuration.h"
#include "core/control.h"
#include "output/help_viewer.h"
#include "output/prompts.h"
#include "select/criteria_dialogs.h"
#include "select/rin_limit.h"
#include "select/select_context.h"
#include "select/select_screen.h"
#include "select/sort_menu.h"

using namespace select_screen;

namespace {

constexpr int SELECT_TEXT_FIRST = 115, SELECT_TEXT_LAST = 121;
constexpr int SELECT_HELP_PAGE = 9;
constexpr int HELP_DIGIT = 9;
constexpr Answer CAPITALS_KEY = keyAnswer('F');  // surnames all caps or as in PAF data
constexpr std::array<const char*, 8> SELECT_LABELS{
    "All",          "by RINs", "by Search Strings", "Males only",
    "Females only", "Living",  "Date of Birth",     "by State/or/Country"};
constexpr int LAST_SELECT_CHOICE = static_cast<int>(SELECT_LABELS.size());

void showSelectHeading(SelectContext& p) {
    const Settings& s = p.settings;
    p.io.screen.clear();
    useColor(p, s.textColor);
    p.out.reportTitle = " Select";
    showTextLines(p, SELECT_TEXT_FIRST, SELECT_TEXT_LAST);
    putLine(p);
    useColor(p, s.inputColor);
    put(p, "Surname will be ");
    useColor(p, s.promptColor);
    put(p, s.surnameCaps ? "all caps." : "as in PAF data.");
    useColor(p, s.inputColor);
    putLine(p, "  --> to change format press F <--");
    useColor(p, s.textColor);
}

void showSelectChoices(SelectContext& p) {
    putLine(p);
    putLine(p, "Which records do you want to select?");
    for (std::size_t k = 0; k < SELECT_LABELS.size(); ++k) {
        putMenuItem(p, static_cast<int>(k) + 1, SELECT_LABELS[k]);
    }
    putLine(p, "    9  Help");
    putLine(p, "    0  Quit");
    putLine(p);
    useColor(p, p.settings.inputColor);
    put(p, " Make your selection 1 2 3 4 5 6 7 8 9 or 0: ");
    readKeyEcho(p);
}

// The Select screen: returns the choice 1..8 once one is made.
int askSelectChoice(SelectContext& p) {
    showSelectHeading(p);
    for (;;) {
        showSelectChoices(p);
        const Answer key = p.out.reply;
        if (key == Answer::Escape || key == Answer::Zero || key == Answer::Quit) {
            throw ReturnToTopMenu{};
        }
        if (key == CAPITALS_KEY) {
            p.settings.surnameCaps = !p.settings.surnameCaps;
            showSelectHeading(p);
            continue;
        }
        const int digit = digitOf(key);
        if (key == Answer::Help || digit == HELP_DIGIT) {
            showHelp(p, SELECT_HELP_PAGE);
            showSelectHeading(p);
            continue;
        }
        if (digit >= 1 && digit <= LAST_SELECT_CHOICE) return digit;
        p.io.bell.beep();
        p.io.screen.clear();
    }
}

// The RIN limit and the criterion's own values; Abandon when the user quit them.
StatusFlag askCriterionValues(SelectContext& p, int choice) {
    SelectCriteria& s = p.select;
    switch (choice) {
        case SELECT_ALL:
            s.rinListTexts.fill({});
            selectAllRins(p);
            return StatusFlag::None;
        case SELECT_BY_NAME_STRINGS:
            limitRinsDialog(p);
            return askNameStrings(p);
        case SELECT_LIVING:
            limitRinsDialog(p);
            askLivingChoice(p);
            return StatusFlag::None;
        case SELECT_BIRTH_YEAR:
            limitRinsDialog(p);
            return askBirthYears(p);
        case SELECT_BY_PLACE:
            limitRinsDialog(p);
            return askPlaceStrings(p);
        default:  // by RINs, males, females: the RIN list is all they need
            limitRinsDialog(p);
            return StatusFlag::None;
    }
}

}  // namespace

void selectMenu(SelectContext& p) {
    for (;;) {
        const int choice = askSelectChoice(p);
        p.select.selectChoice = choice;
        p.headings.selectDescription = SELECT_LABELS[static_cast<std::size_t>(choice - 1)];
        useColor(p, p.settings.textColor);
        p.io.screen.clear();
        if (askCriterionValues(p, choice) == StatusFlag::None) sortMenu(p);
    }
}
