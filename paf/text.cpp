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

// The capitals of the ASCII bytes of a word: a-z lose their 0x20 bit, bytes from 128 up stay
// as they are. The sums are made on seven bits, so none carries into the next byte.
byte_words::Word asciiCapitals(byte_words::Word word) {
    using namespace byte_words;
    const Word sevenBits = word & LOW_BITS;
    const Word fromSmallA = sevenBits + (0x80 - 'a') * EVERY_BYTE;
    const Word pastSmallZ = sevenBits + (0x80 - 'z' - 1) * EVERY_BYTE;
    const Word smalls = fromSmallA & ~pastSmallZ & ~word & HIGH_BITS;
    return word ^ (smalls >> 2);
}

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
    using namespace byte_words;
    // Names are capitalised a word at a time, ASCII letters only; a text holding bytes from 128
    // up (the code-page letters) then passes through the table too. A capital is its own
    // capital, so the last word may overlap the one before it (it is read first, so no read
    // waits for a store) and the table may follow the words.
    Word seen = 0;
    if (size >= WORD_BYTES) {
        char* const last = text + size - WORD_BYTES;
        const Word lastWord = load(last);
        seen = lastWord;
        for (std::size_t at = 0; at + WORD_BYTES < size; at += WORD_BYTES) {
            const Word word = load(text + at);
            seen |= word;
            store(text + at, asciiCapitals(word));
        }
        store(last, asciiCapitals(lastWord));
    }
    if (size < WORD_BYTES || (seen & HIGH_BITS) != 0) {
        for (std::size_t k = 0; k < size; ++k) text[k] = toUpperCase(text[k]);
    }
}

void upperCaseInPlace(std::string& text) {
    upperCaseInPlace(text.data(), text.size());
}

std::string toUpperCase(std::string_view text) {
    std::string result(text);
    upperCaseInPlace(result);
    return result;
}

std::string paddedText(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}
