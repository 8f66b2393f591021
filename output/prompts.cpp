#include "output/prompts.h"

#include "output/output_context.h"

namespace {
constexpr int BLINK = 16;
constexpr const char* KEY_MARK = "\x16";  // the thick low bar
}  // namespace

Answer waitForKey(OutputContext& p) {
    Screen& screen = p.io.screen;
    screen.newLine();
    screen.setForeground(p.settings.promptColor);
    screen.print(CONTINUE_PROMPT);
    screen.newLine();
    const Answer key = answerOf(p.io.keyboard.readKey());
    screen.setForeground(p.settings.textColor);
    return key;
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
    p.out.reply = answerOf(p.io.keyboard.readKey());
    screen.setForeground(p.settings.textColor);
}

void readKeyEcho(OutputContext& p) {
    readKey(p);
    // Enter, an extended key or another control key has no character to show: a blank covers
    // the mark instead of a control glyph.
    const Answer reply = p.out.reply;
    p.io.screen.print(isShowable(reply) ? keyText(reply) : " ");
    p.io.screen.newLine();
}
