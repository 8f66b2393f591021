#include "output/pager.h"

#include <string>

#include "core/number_text.h"
#include "core/program.h"
#include "core/screen_blocks.h"
#include "output/prompts.h"
#include "platform/keyboard.h"

namespace {

constexpr int BLACK = 0;

// The newest page goes into the history; once all 8 entries hold pages and the newest is
// shown, the oldest page is dropped to make room.
void storeScreenPage(Program& p, int count) {
    PageHistory& h = p.pages;
    if (h.pageShown == PAGE_HISTORY_SIZE) {
        for (int k = 1; k < PAGE_HISTORY_SIZE; ++k) h.entries[k] = std::move(h.entries[k + 1]);
    }
    if (h.pagesStored < PAGE_HISTORY_SIZE) ++h.pagesStored;
    h.pageShown = h.pagesStored;
    ScreenBlock block =
        saveScreenBlock(p, STORED_PAGE_FIRST_ROW, 1, STORED_PAGE_ROWS, SCREEN_COLUMNS);
    h.entries[h.pageShown] = StoredPage{count, std::move(block.chars), std::move(block.attrs)};
}

void showPrompt(Program& p) {
    const PageHistory& h = p.pages;
    Screen& screen = p.io.screen;
    screen.locate(PAGER_PROMPT_ROW, 1);
    screen.setForeground(p.settings.promptColor);
    screen.setBackground(BLACK);
    std::string prompt = printedNumber(h.entries[h.pageShown].recordCount) + PAGER_RECORDS;
    prompt += p.out.statusFlag != 0 ? PAGER_NO_MORE : PAGER_MORE;
    if (h.pagesStored > 1 && h.pageShown != 1) prompt += PAGER_PREVIOUS;
    prompt += PAGER_CHOICES;
    screen.print(prompt);
}

}  // namespace

void showScreenHeading(Program& p) {
    p.io.screen.print(p.out.reportKind == REPORT_KIND_SELECT_SORT ? p.headings.heading80
                                                                  : p.out.reportTitle);
    p.io.screen.newLine();
}

void pageScreen(Program& p, int count, int& /*line*/, int& page, std::string& key) {
    PageHistory& h = p.pages;
    ++page;
    storeScreenPage(p, count);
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

void showStoredPage(Program& p) {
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
