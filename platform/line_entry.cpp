#include "platform/line_entry.h"

namespace {
constexpr unsigned char FIRST_TYPED_CHARACTER = 32;

// The line typed up to Enter; nothing when escEnds and Esc comes before Enter.
std::optional<std::string> readTypedLine(Screen& screen, Keyboard& keyboard, bool escEnds) {
    std::string text;
    for (;;) {
        std::string key = keyboard.readKey();
        if (key.size() != 1) continue;  // extended keys (NUL + scan code) are not text
        char c = key[0];
        if (c == KEY_ENTER) {
            screen.newLine();
            return text;
        }
        if (c == KEY_ESC && escEnds) return std::nullopt;
        if (c == KEY_BACKSPACE) {
            if (!text.empty()) {
                text.pop_back();
                screen.backspace();
            }
            continue;
        }
        // A Tab is held (answers skip leading tabs) and echoed as a blank; other control
        // keys (Esc, NUL ...) are not part of a typed answer.
        bool tab = c == KEY_TAB;
        if (!tab && static_cast<unsigned char>(c) < FIRST_TYPED_CHARACTER) continue;
        if (text.size() >= LINE_ENTRY_LIMIT) continue;
        text += c;
        screen.print(tab ? " " : key);
    }
}
}  // namespace

std::string enterLine(Screen& screen, Keyboard& keyboard) {
    return *readTypedLine(screen, keyboard, false);
}

std::optional<std::string> enterLineUnlessEsc(Screen& screen, Keyboard& keyboard) {
    return readTypedLine(screen, keyboard, true);
}
