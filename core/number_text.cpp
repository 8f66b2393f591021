#include "core/number_text.h"

#include <array>
#include <charconv>

std::string numberText(long value) {
    // The sign and the digits are written into one buffer: list lines make several a line.
    std::array<char, 24> text;
    text[0] = value < 0 ? '-' : ' ';
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    const auto end = std::to_chars(text.data() + 1, text.data() + text.size(), magnitude).ptr;
    return std::string(text.data(), end);
}

std::string printedNumber(long value) {
    std::string text = numberText(value);
    text += ' ';
    return text;
}
