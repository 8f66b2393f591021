#include "select/sort_menu.h"

#include <array>

#include "output/help_viewer.h"
#include "output/output_options.h"
#include "output/prompts.h"
#include "paf/text.h"
#include "select/select_context.h"
#include "select/select_screen.h"
#include "select/select_sort_run.h"

using namespace select_screen;

namespace {

constexpr int SELECT_HELP_PAGE = 9;
constexpr int HELP_DIGIT = 6;
constexpr std::array<const char*, 5> SORT_LABELS{"Alphabetically by Surname-Given", "RIN",
                                                 "DOB (YYYYMMDD)", "DOB (MMDD)", "MRIN"};
constexpr int LAST_SORT_KEY = static_cast<int>(SORT_LABELS.size());

void showSortScreen(SelectContext& p) {
    p.io.screen.clear();
    useColor(p, p.settings.textColor);
    putLine(p);
    put(p, "You Select criteria is ");
    useColor(p, p.settings.inputColor);
    putLine(p, p.headings.selectDescription);
    useColor(p, p.settings.textColor);
    putLine(p, "Now choose how you want the records Sorted for output.");
    for (std::size_t k = 0; k < SORT_LABELS.size(); ++k) {
        putMenuItem(p, static_cast<int>(k) + 1, SORT_LABELS[k]);
    }
    putLine(p, "    6  Help");
    putLine(p, "    0  QUIT");
    putLine(p);
    useColor(p, p.settings.inputColor);
    put(p, "Make your selection 1 2 3 4 5 6 or 0: ");
    readKeyEcho(p);
}

}  // namespace

void sortMenu(SelectContext& p) {
    for (;;) {
        showSortScreen(p);
        const Answer key = p.out.reply;
        if (key == Answer::Escape || key == Answer::Zero || key == Answer::Quit) return;
        const int digit = digitOf(key);
        if (key == Answer::Help || digit == HELP_DIGIT) {
            showHelp(p, SELECT_HELP_PAGE);
            continue;
        }
        if (digit >= 1 && digit <= LAST_SORT_KEY) {
            SelectCriteria& s = p.select;
            s.sortKey = digit;
            p.headings.sortDescription = SORT_LABELS[static_cast<std::size_t>(s.sortKey - 1)];
            p.out.reportKind = ReportKind::SelectSort;
            if (s.selectChoice != SELECT_BY_RINS) {
                p.headings.selectDescription += " (RINs" + s.rinListText + ")";
            }
            p.headings.selectDescription = collapseBlanks(p.headings.selectDescription);
            // Go came back: the list is run.
            runOutputOptions(p);
            selectSortRun(p);
        } else {
            p.io.bell.beep();
        }
    }
}
