#pragma once
// What the family reports keep from one report to the next for the whole run.
#include <array>
#include <cstdint>

// Ahnentafel numbers 1..9999 are used; index 0 stays unused.
inline constexpr int LAST_ANCESTOR_NUMBER = 9999;
inline constexpr int ANCESTOR_TABLE_SIZE = 10001;

struct ReportState {
    // RIN of the ancestor with each Ahnentafel number; 0 = nobody.
    std::array<std::int16_t, ANCESTOR_TABLE_SIZE> ancestorRins{};
    bool ahnentafelNoticeShown = false;
    // Roots: missing events of the ancestors shown as empty tags; toggled with "B".
    bool printBlanks = false;
};
