#include "tools/kinscope_chart/chart_text.h"

#include <unicode/uchar.h>

#include <optional>

#include "platform/cp437.h"

namespace {
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char LAST_PRINTABLE = 0x7E;
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t FIRST_C1_CONTROL = 0x80, LAST_C1_CONTROL = 0x9F;
constexpr char32_t DELETE = 0x7F;

bool isControl(char32_t c) {
    return c < FIRST_PRINTABLE || c == DELETE || (c >= FIRST_C1_CONTROL && c <= LAST_C1_CONTROL);
}

// Calls take(code point) for each character of valid UTF-8; a malformed byte gives U+FFFD.
template <typename Take>
void eachCharacter(std::string_view utf8, Take take) {
    while (!utf8.empty()) {
        std::size_t used = 1;
        const std::optional<char32_t> c = decodeUtf8(utf8, used);
        take(c ? *c : REPLACEMENT_CHARACTER);
        utf8.remove_prefix(used);
    }
}
}  // namespace

std::string shownText(std::string_view cp437) {
    std::string text;
    text.reserve(cp437.size());
    for (char c : cp437) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE) {
            text += c;
        } else {
            text += utf8Encode(cp437Glyph(byte));
        }
    }
    return text;
}

std::string capitals(std::string_view utf8) {
    std::string text;
    eachCharacter(utf8, [&](char32_t c) {
        text += utf8Encode(static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
    });
    return text;
}

std::string withoutEndBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string drawableText(std::string_view utf8) {
    std::string text;
    eachCharacter(utf8, [&](char32_t c) { text += isControl(c) ? " " : utf8Encode(c); });
    return text;
}
