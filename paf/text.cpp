#include "paf/text.h"

#include <array>
#include <utility>

namespace {

// The code-page-437 small letters with a capital in the code page, and that capital.
constexpr std::array<std::pair<unsigned char, unsigned char>, 7> CP437_CAPITALS = {{
    {0x84, 0x8E},  // ä Ä
    {0x94, 0x99},  // ö Ö
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0xA4, 0xA5},  // ñ Ñ
    {0x86, 0x8F},  // å Å
    {0x87, 0x80},  // ç Ç
}};

}  // namespace

std::string collapseBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !result.empty() && result.back() == ' ') continue;
        result += c;
    }
    return result;
}

char toUpperCase(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    const auto byte = static_cast<unsigned char>(c);
    for (const auto& [small, capital] : CP437_CAPITALS) {
        if (byte == small) return static_cast<char>(capital);
    }
    return c;
}

std::string toUpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = toUpperCase(c);
    return result;
}
