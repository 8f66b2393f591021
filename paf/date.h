#pragma once
// The 4-byte stored event date, its decoding and its display texts.
#include <array>
#include <cstdint>
#include <string>

using StoredDate = std::array<std::uint8_t, 4>;

struct PafDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int qualifier = 0;  // 0 before, 1 about, 2 plain, 3 after (a date without day reads as about)
    int secondYear = 0;
    std::string text;  // 14 characters for a four-digit year; empty when nothing is stored
};

// The decoded parts of a date, as the current blocks keep them beside its text.
struct EventDateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int qualifier = 0;
    int secondYear = 0;
};

// eventCode: 'b' birth, 'c' christening, 'd' death, 'u' burial, 'm' marriage.
PafDate decodePafDate(char eventCode, const StoredDate& storedDate);
// The same into the caller's parts and text, the text keeping its room from load to load.
void decodePafDate(char eventCode, const StoredDate& storedDate, EventDateParts& date,
                   std::string& text);
// Inline: every event of every load is tested.
inline bool datePresent(const StoredDate& storedDate) {
    return storedDate[0] != 0 || storedDate[1] != 0;
}
std::string compactDateText(const std::string& dateText);
