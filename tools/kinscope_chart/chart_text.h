#pragma once
// The texts a chart shows, as Unicode in UTF-8: database texts turned from code page 437, and
// texts from the command line made safe to draw and to write into SVG.
#include <string>
#include <string_view>

// Every byte as the PC shows it: code page 437, the control bytes as their glyphs.
std::string shownText(std::string_view cp437);
// The letters in capitals, each by its own Unicode capital (é as É, å as Å; ß stays ß).
std::string capitals(std::string_view utf8);
// The text without blanks at either end.
std::string withoutEndBlanks(std::string_view text);
// Valid UTF-8 without control characters: a malformed sequence becomes U+FFFD, a control
// character a blank.
std::string drawableText(std::string_view utf8);
