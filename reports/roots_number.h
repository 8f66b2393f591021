#pragma once
// The number printed before a name of the roots listings. Ahnentafel numbers double with each
// generation, so the number is kept in decimal digits of any length rather than wrapping.
#include <string>

class RootsNumber {
  public:
    explicit RootsNumber(long value = 0);
    void add(long delta);
    void doubled();
    std::string text() const;  // the decimal digits, "-" in front when negative

  private:
    bool negative_ = false;
    std::string digits_;  // most significant first, "0" for zero
};

// The number right-aligned in five characters and a blank; a longer number keeps its last five
// characters.
std::string numberField(const RootsNumber& number);
