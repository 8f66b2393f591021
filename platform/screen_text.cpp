/*
 * Builds the text row by row, remembering where the last non-blank row ends.
 */
#include "platform/screen_text.h"

#include "platform/cp437.h"

std::string screenText(const Screen& screen, BlankRows trailing) {
    std::string text;
    std::size_t lastNonBlank = 0;
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
        std::string line;
        for (char c : screen.rowText(r)) {
            line += utf8Encode(cp437Glyph(static_cast<unsigned char>(c)));
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
        // Measured after the line feed, so the cut keeps it; an all-blank screen gives empty text.
        if (!line.empty()) lastNonBlank = text.size();
    }
    if (trailing == BlankRows::DropTrailing) text.resize(lastNonBlank);
    return text;
}
