#pragma once
// PC text attributes in terminal terms. PC (BIOS) colour numbers are not ANSI numbers:
// BIOS 1 is blue where ANSI 1 is red, so the red and blue bits are swapped.
#include <cstdint>

int biosToAnsi(int pcColor);  // 0..15 to 0..15, the bright bit kept

struct CellStyle {
    int foreground = 7;  // ANSI 0..7
    int background = 0;  // ANSI 0..7
    bool bold = false;   // PC foregrounds 8..15
    bool blink = false;  // attribute bit 7
    bool reverse = false;
    bool underline = false;
    bool operator==(const CellStyle&) const = default;
};

// The style of an attribute byte on a colour terminal, or on a monochrome one (where the PC's
// monochrome adapter showed background 7 as reverse video and foreground 1 underlined).
CellStyle styleOfAttribute(std::uint8_t attribute, bool colorTerminal);
