#pragma once
// Eight bytes of text looked at as one word: the loaders test name pieces and capitalise names
// this way, a word at a time instead of a byte at a time.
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

}  // namespace byte_words
