#include "paf/text.h"

#include <array>
#include <utility>

#include "paf/byte_words.h"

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

// Every byte's capital, looked up: keys, answers and every name pass through here.
constexpr std::array<unsigned char, 256> CAPITALS = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<unsigned char>(byte);
    }
    for (unsigned char c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
    for (const auto& [small, capital] : CP437_CAPITALS) table[small] = capital;
    return table;
}();

}  // namespace

void appendCollapsed(std::string& out, std::string_view text) {
    // The stretches between dropped blanks are appended whole: most texts are one stretch.
    bool lastBlank = !out.empty() && out.back() == ' ';
    std::size_t from = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const bool blank = text[k] == ' ';
        if (blank && lastBlank) {
            out.append(text.data() + from, k - from);
            from = k + 1;
        }
        lastBlank = blank;
    }
    out.append(text.data() + from, text.size() - from);
}

std::string collapseBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    appendCollapsed(result, text);
    return result;
}

char toUpperCase(char c) {
    return static_cast<char>(CAPITALS[static_cast<unsigned char>(c)]);
}

void upperCaseInPlace(char* text, std::size_t size) {
    // Names are capitalised a word at a time, ASCII letters only; a short text, or one holding
    // bytes from 128 up (the code-page letters), then passes through the table too: a capital is
    // its own capital, so the table may follow the words.
    if (byte_words::asciiCapitalsInPlace(text, size)) return;
    for (std::size_t k = 0; k < size; ++k) text[k] = toUpperCase(text[k]);
}

void upperCaseInPlace(std::string& text) {
    upperCaseInPlace(text.data(), text.size());
}

std::string toUpperCase(std::string_view text) {
    std::string result(text);
    upperCaseInPlace(result);
    return result;
}
