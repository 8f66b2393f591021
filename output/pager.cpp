#include "output/pager.h"

#include <algorithm>
#include <string>

#include "core/configuration.h"
#include "core/number_text.h"
#include "core/screen_blocks.h"
#include "output/output_context.h"
#include "output/prompts.h"
#include "platform/keyboard.h"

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

// The keys at a stop, until one lets the output go on or quits.
void answerStop(OutputContext& p, std::string& key) {
    PageHistory& h = p.pages;
    for (;;) {
        showPrompt(p);
        key = keyUpperCase(p.io.keyboard.readKey());
        if (key == std::string(1, KEY_ESC) || key == "Q") {
            key = "Q";
            return;
        }
        if (key == std::string(1, KEY_ENTER) || key == "C") {
            if (h.pageShown == h.pagesStored) return;
            ++h.pageShown;
            showStoredPage(p);
        } else if (key == "P") {
            if (h.pageShown == 1) {
                p.io.bell.beep();
                if (h.pagesStored == 1) return;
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

void pageScreen(OutputContext& p, int count, int& /*line*/, int& page, std::string& key) {
    ++page;
    storeScreenPage(p, count);
    answerStop(p, key);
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
