#include "select/rin_limit.h"

#include <algorithm>
#include <optional>

#include "core/configuration.h"
#include "core/line_input.h"
#include "core/number_text.h"
#include "output/prompts.h"
#include "paf/text.h"
#include "select/select_context.h"
#include "select/select_screen.h"

using namespace select_screen;

namespace {

constexpr int RIN_LIST_FIRST_RECORD = 133;
constexpr int RIN_LIST_LAST_RECORD = 137;
constexpr Answer SAME_LIST_KEY = keyAnswer('S');  // the RINs selected before

void resetRinList(SelectContext& p) {
    SelectCriteria& s = p.select;
    s.rinList.assign(static_cast<std::size_t>(p.db.individualCount) + 1, 0);
    s.rinListLast = 0;
}

void explainChoice(SelectContext& p, std::string_view key, std::string_view rest) {
    useColor(p, p.settings.textColor);
    put(p, "If you choose < (");
    useColor(p, p.settings.inputColor);
    put(p, key);
    useColor(p, p.settings.textColor);
    putLine(p, rest);
}

void showLimitQuestion(SelectContext& p) {
    const Settings& s = p.settings;
    useColor(p, s.textColor);
    p.io.screen.clear();
    putLine(p, "To limit the range and time to do the selects you may specify");
    put(p, "which RINs or range-of-RINs to be selected using - ");
    useColor(p, s.inputColor);
    putLine(p, p.headings.selectDescription + ".");
    useColor(p, s.textColor);
    put(p, "You have selected: ");
    useColor(p, s.promptColor);
    putLine(p, p.select.rinListText);
    useColor(p, s.textColor);
    putLine(p);
    explainChoice(p, "s", ")ame > then the previous selected RINs will be used.");
    explainChoice(p, "Y", ")es > then you select RINs");
    explainChoice(p, "n", ")o > then all records will be searched!");
    putLine(p);
    put(p, "Do you want to limit the search to selected RINs (");
    useColor(p, s.inputColor);
    put(p, "s  Y ");
    useColor(p, s.textColor);
    put(p, "or");
    useColor(p, s.inputColor);
    put(p, " n");
    useColor(p, s.textColor);
    put(p, ")? ");
}

void showRinEntryScreen(SelectContext& p) {
    const Settings& s = p.settings;
    SelectCriteria& c = p.select;
    p.io.screen.clear();
    useColor(p, s.textColor);
    putLine(p, "There are " + printedNumber(p.db.individualCount) +
                   " people (RINs) in the individual file.");
    putLine(p);
    showTextLines(p, RIN_LIST_FIRST_RECORD, RIN_LIST_LAST_RECORD);
    putLine(p);
    putLine(p, "You have selected the following RINs: ");
    useColor(p, s.inputColor);
    std::string text = " ";
    for (int k = 1; k <= SELECT_STRING_LIMIT && !c.rinListTexts[k].empty(); ++k) {
        text += " " + c.rinListTexts[k];
    }
    c.rinListText = collapseBlanks(text + " ");  // the entry being typed counts too
    putLine(p, c.rinListText);
    useColor(p, s.textColor);
    putLine(p);
    putLine(p);
    putLine(p, " Retrn/Enter to continue     ...go to Sort options,");
    putLine(p, " or  Q to QUIT         ...return to Select options,");
    useColor(p, s.inputColor);
    put(p, "                   ...INPUT ANOTHER RIN NUMBER ");
}

}  // namespace

void selectAllRins(SelectContext& p) {
    SelectCriteria& s = p.select;
    const int count = p.db.individualCount;
    s.rinList.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i) s.rinList[static_cast<std::size_t>(i)] = i;
    s.rinListLast = count;
    s.rinListText = collapseBlanks("1-" + rightAligned(count, 5));
}

void enterRinList(SelectContext& p) {
    SelectCriteria& s = p.select;
    const int count = p.db.individualCount;
    int entries = 0;
    std::size_t stored = 0;  // RINs in the list so far
    for (;;) {
        showRinEntryScreen(p);
        // Esc ends the entry at once, as "Q" does: the list stands as entered before it.
        const std::optional<std::string> typed = askLineUnlessEsc(p);
        const std::string answer = typed ? textAnswer(*typed) : std::string();
        if (!typed || answer == "Q" || answer == "q") return;
        if (answer.empty()) return;
        const std::size_t dash = answer.find('-');
        const int from = numberAnswer(answer.substr(0, dash));
        const int to = dash == std::string::npos ? from : numberAnswer(answer.substr(dash + 1));
        // Every RIN of the list must name an individual and the list must rise.
        const bool refused =
            to > count || from > count || from <= s.rinListLast || entries == SELECT_STRING_LIMIT;
        if (refused) {
            p.io.bell.beep();
            continue;
        }
        const int last = std::max(from, to);
        for (int rin = from; rin <= last; ++rin) s.rinList[++stored] = rin;
        s.rinListTexts[++entries] = answer;
        s.rinListLast = last;
        if (s.selectChoice == SELECT_BY_RINS) p.headings.selectDescription += " " + answer;
        if (s.rinListLast == count) {
            s.rinListText += " " + answer;
            return;
        }
    }
}

void limitRinsDialog(SelectContext& p) {
    SelectCriteria& s = p.select;
    for (;;) {
        showLimitQuestion(p);
        readKey(p);
        if (p.out.reply == Answer::Enter) p.out.reply = Answer::Yes;
        const Answer key = p.out.reply;
        putLine(p, keyText(key));
        if (key == Answer::Quit) return;
        if (key == Answer::No) {
            selectAllRins(p);
        } else if (key == Answer::Yes) {
            s.rinListTexts.fill({});
            resetRinList(p);
            enterRinList(p);
        } else if (key == SAME_LIST_KEY) {
            if (!s.rinListMade) selectAllRins(p);
            if (s.selectChoice == SELECT_BY_RINS) p.headings.selectDescription += s.rinListText;
        } else {
            p.io.bell.beep();
            continue;
        }
        s.rinListMade = true;
        return;
    }
}
