#include "paf/byte_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace byte_words;

// Bytes the word tricks could take for a NUL, a blank or a small letter: their neighbours in
// value, the same with the high bit set, and letters and blanks themselves.
const std::string FILLERS = std::string("a\x01\x21\x1F\x80\xA0\xFF z", 9);

// Room around every text, so a word read at any place of it stays inside.
constexpr std::size_t ROOM = 3 * WORD_BYTES;

TEST(ByteWords, ShortTextEndsAtItsNulAndFindsBlanksInARowBeforeIt) {
    // Every place of the NUL (SHORT_TEXT_BYTES and past: none in the two words), and every
    // place of a pair of blanks, on each filler, against a plain search of the bytes.
    for (const char filler : FILLERS) {
        for (std::size_t length = 0; length <= SHORT_TEXT_BYTES + 1; ++length) {
            for (std::size_t pair = 0; pair <= SHORT_TEXT_BYTES; ++pair) {
                std::string bytes(ROOM, filler);
                if (pair < SHORT_TEXT_BYTES) bytes.replace(pair, 2, "  ");
                bytes[length] = '\0';
                const std::string_view window(bytes.data(), SHORT_TEXT_BYTES);
                const std::size_t size = std::min(window.find('\0'), SHORT_TEXT_BYTES);
                const bool blanksInARow = window.substr(0, size).find("  ") != std::string::npos;
                const ShortText text = shortText(bytes.data());
                SCOPED_TRACE(testing::Message() << "filler " << int(filler) << " length " << length
                                                << " pair at " << pair);
                ASSERT_EQ(text.size, size);
                ASSERT_EQ(text.blanksInARow != 0, blanksInARow);
            }
        }
    }
}

// The plain form of copyBlankedFromNul.
std::string blankedFromNul(std::string_view bytes) {
    std::string out(bytes);
    const std::size_t nul = out.find('\0');
    if (nul != std::string::npos) out.replace(nul, out.size() - nul, out.size() - nul, ' ');
    return out;
}

template <std::size_t SIZE>
void checkCopyBlankedFromNul() {
    // A first NUL at every place (SIZE: none), a second one after it, on each filler; nothing
    // past SIZE is written.
    for (const char filler : FILLERS) {
        for (std::size_t nul = 0; nul <= SIZE; ++nul) {
            for (std::size_t second = nul; second <= SIZE; ++second) {
                std::string from(SIZE, filler);
                if (nul < SIZE) from[nul] = '\0';
                if (second < SIZE) from[second] = '\0';
                std::string to(ROOM, '#');
                copyBlankedFromNul<SIZE>(to.data(), from.data());
                SCOPED_TRACE(testing::Message() << "size " << SIZE << " filler " << int(filler)
                                                << " NULs at " << nul << " and " << second);
                ASSERT_EQ(to.substr(0, SIZE), blankedFromNul(from));
                ASSERT_EQ(to.substr(SIZE), std::string(ROOM - SIZE, '#'));
            }
        }
    }
}

TEST(ByteWords, CopyBlankedFromNulBlanksEveryByteFromTheFirstNul) {
    // The shortest and longest widths two words cover, and the ID number's.
    checkCopyBlankedFromNul<WORD_BYTES>();
    checkCopyBlankedFromNul<10>();
    checkCopyBlankedFromNul<2 * WORD_BYTES - 1>();
}

TEST(ByteWords, AsciiCapitalsInPlaceTurnsSmallLettersAndSaysWhenTheTextIsDone) {
    struct Case {
        char byte;
        bool ascii;  // nothing left for a table of other letters
    };
    // Every letter's neighbours, a byte from 128 up whose low seven bits are a small letter,
    // and the code-page letters.
    const Case cases[] = {
        {'a', true},     {'z', true},     {'`', true},     {'{', true},     {'A', true},
        {'Z', true},     {'@', true},     {'\0', true},    {' ', true},     {'\x7F', true},
        {'\xE1', false}, {'\xFA', false}, {'\x80', false}, {'\x81', false}, {'\xFF', false},
    };
    for (const Case& c : cases) {
        for (std::size_t size = 0; size <= 2 * WORD_BYTES + 1; ++size) {
            for (std::size_t at = 0; at < std::max<std::size_t>(size, 1); ++at) {
                std::string text(size, 'z');
                for (std::size_t k = 0; k < size; k += 2) text[k] = 'a';
                if (at < size) text[at] = c.byte;
                std::string expected = text;
                const bool longEnough = size >= WORD_BYTES;
                for (char& b : expected) {
                    if (longEnough && b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
                }
                SCOPED_TRACE(testing::Message()
                             << "byte " << int(c.byte) << " size " << size << " at " << at);
                ASSERT_EQ(asciiCapitalsInPlace(text.data(), size), longEnough && c.ascii);
                ASSERT_EQ(text, expected);
            }
        }
    }
}

}  // namespace
