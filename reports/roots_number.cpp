/*
 * Keeps a signed number as a sign and a string of decimal digits, and does the arithmetic digit by
 * digit from the right. add picks addition or subtraction of magnitudes by comparing signs, so the
 * helpers work on unsigned values only.
 */
#include "reports/roots_number.h"

#include <cstdlib>

namespace {

constexpr std::size_t FIELD_WIDTH = 5;
// Magnitudes with more digits than this are larger than any delta added to them.
constexpr std::size_t SMALL_DIGITS = 18;

// The amount doubles as the carry. For "95" + 7: 5 + 7 = 12 leaves 2 and carries 1, 9 + 1 = 10
// leaves 0 and carries 1, which goes in front as "102".
std::string addTo(std::string digits, unsigned long amount) {
    std::size_t i = digits.size();
    while (amount > 0 && i > 0) {
        const unsigned long sum = static_cast<unsigned long>(digits[i - 1] - '0') + amount;
        digits[i - 1] = static_cast<char>('0' + sum % 10);
        amount = sum / 10;
        --i;
    }
    if (amount > 0) digits.insert(0, std::to_string(amount));
    return digits;
}

// digits - amount, where digits is at least amount.
std::string subtractFrom(std::string digits, unsigned long amount) {
    // For "102" - 7: 2 is below 7, so 12 - 7 = 5 with a borrow; 0 becomes 9 with a borrow; 1
    // becomes 0. The leading zero of "095" is then dropped.
    for (std::size_t i = digits.size(); amount > 0 && i > 0; --i) {
        const long digit = digits[i - 1] - '0';
        const long take = static_cast<long>(amount % 10);
        amount /= 10;
        if (digit >= take) {
            digits[i - 1] = static_cast<char>('0' + digit - take);
        } else {
            digits[i - 1] = static_cast<char>('0' + digit + 10 - take);
            ++amount;  // the borrow
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

bool lessThan(const std::string& digits, unsigned long amount) {
    // The length test comes first because stoull throws on a value too large for it.
    return digits.size() <= SMALL_DIGITS && std::stoull(digits) < amount;
}

}  // namespace

RootsNumber::RootsNumber(long value)
    : negative_(value < 0), digits_(std::to_string(value < 0 ? -value : value)) {}

void RootsNumber::add(long delta) {
    if (delta == 0) return;
    const unsigned long amount = static_cast<unsigned long>(std::labs(delta));
    const bool towardsZero = digits_ != "0" && negative_ != (delta < 0);
    if (!towardsZero) {
        if (digits_ == "0") negative_ = delta < 0;
        digits_ = addTo(digits_, amount);
    } else if (lessThan(digits_, amount)) {
        // The sum crosses zero: 1 plus -3 gives 3 - 1 = 2 with the sign turned, so -2.
        digits_ = std::to_string(amount - std::stoull(digits_));
        negative_ = !negative_;
    } else {
        digits_ = subtractFrom(digits_, amount);
        // Zero is kept without a sign, so text does not give "-0".
        if (digits_ == "0") negative_ = false;
    }
}

void RootsNumber::doubled() {
    std::string result;
    int carry = 0;
    for (std::size_t i = digits_.size(); i > 0; --i) {
        // For "75": 5 doubles to 10, leaving 0 and carrying 1, then 7 gives 15, and the last carry
        // makes "150".
        const int twice = (digits_[i - 1] - '0') * 2 + carry;
        result.insert(result.begin(), static_cast<char>('0' + twice % 10));
        carry = twice / 10;
    }
    if (carry > 0) result.insert(result.begin(), static_cast<char>('0' + carry));
    digits_ = result;
}

std::string RootsNumber::text() const {
    return negative_ ? "-" + digits_ : digits_;
}

std::string numberField(const RootsNumber& number) {
    std::string text = number.text();
    if (text.size() < FIELD_WIDTH) text.insert(0, FIELD_WIDTH - text.size(), ' ');
    return text.substr(text.size() - FIELD_WIDTH) + " ";
}
