#pragma once
// Numbers written as text: a blank (or "-") and the digits; printed on its own, one blank more.
#include <array>
#include <span>
#include <string>
#include <string_view>

std::string numberText(long value);     // 25 -> " 25", -3 -> "-3"
std::string printedNumber(long value);  // 25 -> " 25 "

// The number text of value in an array of its own: lists that write numbers by the thousand
// make no string for each.
class NumberChars {
  public:
    explicit NumberChars(long value);
    std::string_view view() const { return {chars_.data(), size_}; }

  private:
    std::array<char, 24> chars_;
    std::size_t size_;
};

// The number text of value right-aligned with blanks in field, cut from the left when it is
// longer than the field.
void putRightAligned(std::span<char> field, long value);
