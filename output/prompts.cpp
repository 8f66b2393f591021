#include "output/prompts.h"

#include "output/output_context.h"
#include "paf/text.h"

namespace {
constexpr int BLINK = 16;
constexpr const char* KEY_MARK = "\x16";  // the thick low bar
}  // namespace

std::string keyUpperCase(std::string_view key) {
    if (!key.empty() && key.front() == '\0') return std::string(key);
    return toUpperCase(key);
}

void waitForKey(OutputContext& p, std::string& key) {
    Screen& screen = p.io.screen;
    screen.newLine();
    screen.setForeground(p.settings.promptColor);
    screen.print(CONTINUE_PROMPT);
    screen.newLine();
    key = keyUpperCase(p.io.keyboard.readKey());
    screen.setForeground(p.settings.textColor);
}

void readKey(OutputContext& p) {
    Screen& screen = p.io.screen;
    int row = screen.cursorRow();
    int column = screen.cursorColumn();
    screen.setForeground(p.settings.textColor + BLINK);
    screen.print(KEY_MARK);
    screen.setForeground(p.settings.inputColor);
    // The mark stays until the echo or the next text covers it.
    screen.locate(row, column);
    p.out.reply = keyUpperCase(p.io.keyboard.readKey());
    screen.setForeground(p.settings.textColor);
}

void readKeyEcho(OutputContext& p) {
    readKey(p);
    // Enter, an extended key or another control key has no character to show: a blank covers
    // the mark instead of a control glyph.
    const std::string& reply = p.out.reply;
    const bool showable = reply.size() == 1 && static_cast<unsigned char>(reply[0]) >= ' ';
    p.io.screen.print(showable ? reply : " ");
    p.io.screen.newLine();
}
