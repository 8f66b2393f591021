#include "core/line_input.h"

#include <limits>

#include "core/core_context.h"
#include "platform/line_entry.h"

namespace {

constexpr const char* INPUT_PROMPT = "? ";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string askLine(CoreContext& p) {
    p.io.screen.print(INPUT_PROMPT);
    return readLine(p);
}

std::optional<std::string> askLineUnlessEsc(CoreContext& p) {
    p.io.screen.print(INPUT_PROMPT);
    return enterLineUnlessEsc(p.io.screen, p.io.keyboard);
}

std::string readLine(CoreContext& p) {
    return enterLine(p.io.screen, p.io.keyboard);
}

std::string textAnswer(std::string_view typed) {
    std::size_t start = 0;
    while (start < typed.size() && (typed[start] == ' ' || typed[start] == '\t')) ++start;
    std::string_view rest = typed.substr(start);
    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        return std::string(rest.substr(0, rest.find('"')));
    }
    // Without a comma, find returns npos and the whole rest is taken; blanks before a comma stay.
    return std::string(rest.substr(0, rest.find(',')));
}

int numberAnswer(std::string_view typed) {
    std::size_t i = 0;
    while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t')) ++i;
    bool negative = false;
    if (i < typed.size() && (typed[i] == '-' || typed[i] == '+')) {
        negative = typed[i] == '-';
        ++i;
    }
    // An overlong run of digits stays at the largest number instead of overflowing.
    constexpr long LIMIT = std::numeric_limits<int>::max();
    long value = 0;
    for (; i < typed.size() && isDigit(typed[i]); ++i) {
        value = value * 10 + (typed[i] - '0');
        // Clamped after each digit, so 99999999999 ends at 2147483647 and the cast to int below
        // fits.
        if (value > LIMIT) value = LIMIT;
    }
    return static_cast<int>(negative ? -value : value);
}
