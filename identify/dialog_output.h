#pragma once
// The small screen steps the Identify dialogs are written with: text in the current colours,
// a line end, and the two dialog colours.
#include <string>

#include "identify/identify_context.h"

inline void printText(IdentifyContext& p, const std::string& text) {
    p.io.screen.print(text);
}

inline void printLine(IdentifyContext& p, const std::string& text = {}) {
    p.io.screen.print(text);
    p.io.screen.newLine();
}

inline void useTextColor(IdentifyContext& p) {
    p.io.screen.setForeground(p.settings.textColor);
}
inline void useInputColor(IdentifyContext& p) {
    p.io.screen.setForeground(p.settings.inputColor);
}
