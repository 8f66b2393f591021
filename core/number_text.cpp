#include "core/number_text.h"

#include <charconv>

NumberChars::NumberChars(long value) {
    chars_[0] = value < 0 ? '-' : ' ';
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    const char* end =
        std::to_chars(chars_.data() + 1, chars_.data() + chars_.size(), magnitude).ptr;
    size_ = static_cast<std::size_t>(end - chars_.data());
}

std::string numberText(long value) {
    return std::string(NumberChars(value).view());
}

std::string printedNumber(long value) {
    std::string text = numberText(value);
    text += ' ';
    return text;
}

void putRightAligned(std::span<char> field, long value) {
    // Written from the right end of the field, digit by digit: list numbers are short, and
    // the digits that do not fit (the leftmost) are simply never written.
    constexpr unsigned long BASE = 10;
    if (field.empty()) return;
    unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    std::size_t at = field.size();
    do {
        field[--at] = static_cast<char>('0' + magnitude % BASE);
        magnitude /= BASE;
    } while (magnitude != 0 && at > 0);
    if (at > 0) field[--at] = value < 0 ? '-' : ' ';
    while (at > 0) field[--at] = ' ';
}
