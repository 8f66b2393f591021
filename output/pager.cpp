#include "output/pager.h"

#include <algorithm>
#include <string>

#include "core/configuration.h"
#include "core/number_text.h"
#include "core/screen_blocks.h"
#include "output/answer.h"
#include "output/output_context.h"

namespace {

constexpr int BLACK = 0;

// The newest page goes into the history; once all 8 entries hold pages and the newest is
// shown, the oldest page is dropped to make room.
void storeScreenPage(OutputContext& p, int count) {
    PageHistory& h = p.pages;
    // The oldest page moves to the end, where the newest page is saved over its texts.
    const auto first = h.entries.begin() + 1;
    if (h.pageShown == PAGE_HISTORY_SIZE) std::rotate(first, first + 1, h.entries.end());
    if (h.pagesStored < PAGE_HISTORY_SIZE) ++h.pagesStored;
    h.pageShown = h.pagesStored;
    StoredPage& page = h.entries[static_cast<std::size_t>(h.pageShown)];
    page.recordCount = count;
    saveScreenBlock(p, STORED_PAGE_FIRST_ROW, 1, STORED_PAGE_ROWS, SCREEN_COLUMNS, page.chars,
                    page.attrs);
}

void showPrompt(OutputContext& p) {
    const PageHistory& h = p.pages;
    Screen& screen = p.io.screen;
    screen.locate(PAGER_PROMPT_ROW, 1);
    screen.setForeground(p.settings.promptColor);
    screen.setBackground(BLACK);
    std::string prompt = printedNumber(h.entries[h.pageShown].recordCount) + PAGER_RECORDS;
    prompt += p.out.statusFlag != StatusFlag::None ? PAGER_NO_MORE : PAGER_MORE;
    if (h.pagesStored > 1 && h.pageShown != 1) prompt += PAGER_PREVIOUS;
    prompt += PAGER_CHOICES;
    screen.print(prompt);
}

// The keys at a stop, until one lets the output go on or quits; returns that key.
Answer answerStop(OutputContext& p) {
    PageHistory& h = p.pages;
    for (;;) {
        showPrompt(p);
        const Answer key = answerOf(p.io.keyboard.readKey());
        if (key == Answer::Escape || key == Answer::Quit) return Answer::Quit;
        if (key == Answer::Enter || key == Answer::Continue) {
            if (h.pageShown == h.pagesStored) return key;
            ++h.pageShown;
            showStoredPage(p);
        } else if (key == Answer::Previous) {
            if (h.pageShown == 1) {
                p.io.bell.beep();
                if (h.pagesStored == 1) return key;
            } else {
                --h.pageShown;
                showStoredPage(p);
            }
        }
    }
}

}  // namespace

void showScreenHeading(OutputContext& p) {
    p.io.screen.print(p.out.reportKind == ReportKind::SelectSort ? p.headings.heading80
                                                                 : p.out.reportTitle);
    p.io.screen.newLine();
}

void pageScreen(OutputContext& p, int count, int& /*line*/, int& page) {
    ++page;
    storeScreenPage(p, count);
    p.out.reply = answerStop(p);
    // The prompt leaves the background black for what follows the stop; a text colour that
    // would not show there is drawn on the chosen background instead.
    const Settings& s = p.settings;
    p.io.screen.setBackground(backgroundShowingText(s.textColor, s.backgroundColor));
}

void showStoredPage(OutputContext& p) {
    Screen& screen = p.io.screen;
    screen.clear();
    screen.setForeground(p.settings.inputColor);
    showScreenHeading(p);
    screen.setForeground(p.settings.textColor);
    screen.setBackground(p.settings.backgroundColor);
    const StoredPage& entry = p.pages.entries[p.pages.pageShown];
    putScreenBlock(p, STORED_PAGE_FIRST_ROW, 1, STORED_PAGE_ROWS, SCREEN_COLUMNS, entry.chars,
                   entry.attrs);
}
