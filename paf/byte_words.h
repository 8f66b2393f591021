#pragma once
// Eight bytes of text looked at as one word: name pieces are searched for their NUL and for
// blanks in a row, names capitalised and ID numbers blanked from their NUL this way, a word at a
// time instead of a byte at a time. Each routine gives what the plain loop over the bytes gives.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace byte_words {

static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");

using Word = std::uint64_t;
inline constexpr std::size_t WORD_BYTES = sizeof(Word);
inline constexpr Word EVERY_BYTE = 0x0101010101010101ULL;
inline constexpr Word HIGH_BITS = 0x80 * EVERY_BYTE;
inline constexpr Word LOW_BITS = 0x7F * EVERY_BYTE;
inline constexpr Word BLANKS = ' ' * EVERY_BYTE;
inline constexpr int BYTE_BITS = 8;
inline constexpr int WORD_BITS = BYTE_BITS * WORD_BYTES;

inline Word load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, WORD_BYTES);
    return word;
}

inline void store(char* bytes, Word word) {
    std::memcpy(bytes, &word, WORD_BYTES);
}

// The high bit of every NUL byte of word, and no other bit.
inline Word nulBytes(Word word) {
    return ~(((word & LOW_BITS) + LOW_BITS) | word | LOW_BITS);
}

inline Word blankBytes(Word word) {
    return nulBytes(word ^ BLANKS);
}

// Every bit of the bytes before the first marked byte, none from it on; all bits when no byte
// is marked.
inline Word bytesBefore(Word marks) {
    const Word firstMark = marks & (~marks + 1);
    return (firstMark >> (BYTE_BITS - 1)) - 1;
}

// The bytes of word that mask keeps, blanks for the others.
inline Word keptOrBlank(Word word, Word mask) {
    return (word & mask) | (BLANKS & ~mask);
}

// The place of the first marked byte, or WORD_BYTES when none is marked (countr_zero of 0 is
// the word's width).
inline std::size_t firstMarked(Word marks) {
    return static_cast<std::size_t>(std::countr_zero(marks)) / BYTE_BITS;
}

// A text of at most two words: a name piece without its NUL fits.
inline constexpr std::size_t SHORT_TEXT_BYTES = 2 * WORD_BYTES;

struct ShortText {
    std::size_t size;  // the bytes before the first NUL; SHORT_TEXT_BYTES when none is NUL
    // The second blank of each two side by side before that NUL marked: 0 when there are none.
    Word blanksInARow;
};

// The text that starts the SHORT_TEXT_BYTES bytes at bytes, looked at two words at a time: its
// NUL found and its blanks tested in one go.
inline ShortText shortText(const char* bytes) {
    const Word low = load(bytes), high = load(bytes + WORD_BYTES);
    const Word lowNuls = nulBytes(low), highNuls = nulBytes(high);
    // The high word counts only when the low one holds no NUL.
    const std::size_t lowSize = firstMarked(lowNuls), highSize = firstMarked(highNuls);
    const std::size_t size = lowSize + (lowSize == WORD_BYTES ? highSize : 0);
    const Word lowBlanks = blankBytes(low), highBlanks = blankBytes(high);
    const Word lowPairs = lowBlanks & (lowBlanks << BYTE_BITS) & bytesBefore(lowNuls);
    const Word highAfterBlank = (highBlanks << BYTE_BITS) | (lowBlanks >> (WORD_BITS - BYTE_BITS));
    const Word highPairs =
        highBlanks & highAfterBlank & (lowNuls == 0 ? bytesBefore(highNuls) : Word{0});
    return {size, lowPairs | highPairs};
}

// Copies the SIZE bytes at from to to, every byte from the first NUL on written as a blank. The
// bytes are looked at as two overlapping words.
template <std::size_t SIZE>
inline void copyBlankedFromNul(char* to, const char* from) {
    static_assert(SIZE >= WORD_BYTES && SIZE < 2 * WORD_BYTES, "two words overlap");
    constexpr std::size_t TAIL_AT = SIZE - WORD_BYTES;
    const Word head = load(from), tail = load(from + TAIL_AT);
    const Word headNuls = nulBytes(head);
    const Word headKept = bytesBefore(headNuls);
    // A NUL in the head ends the tail too; the tail's own NULs count only after a whole head.
    const Word tailKept =
        headNuls != 0 ? headKept >> (TAIL_AT * BYTE_BITS) : bytesBefore(nulBytes(tail));
    store(to, keptOrBlank(head, headKept));
    store(to + TAIL_AT, keptOrBlank(tail, tailKept));
}

// The capitals of the ASCII bytes of a word: a-z lose their 0x20 bit, bytes from 128 up stay
// as they are. The sums are made on seven bits, so none carries into the next byte.
inline Word asciiCapitals(Word word) {
    const Word sevenBits = word & LOW_BITS;
    const Word fromSmallA = sevenBits + (0x80 - 'a') * EVERY_BYTE;
    const Word pastSmallZ = sevenBits + (0x80 - 'z' - 1) * EVERY_BYTE;
    const Word smalls = fromSmallA & ~pastSmallZ & ~word & HIGH_BITS;
    return word ^ (smalls >> 2);
}

// Turns a-z of the size bytes at text into capitals, a word at a time, and says whether that
// was all there was to do: false for a text shorter than a word, left as it is, and for a text
// holding a byte from 128 up, whose a-z are capitals now and whose other bytes are as they were.
// A capital is its own capital, so the last word may overlap the one before it (it is read
// first, so no read waits for a store).
inline bool asciiCapitalsInPlace(char* text, std::size_t size) {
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
    return size >= WORD_BYTES && (seen & HIGH_BITS) == 0;
}

}  // namespace byte_words
