#include "platform/key_decoder.h"

#include <optional>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace {
constexpr char ESC = 0x1B;
constexpr char CR = 13;
constexpr char LF = 10;
constexpr char DEL = 0x7F;
constexpr std::size_t LONGEST_SEQUENCE = 16;  // longer escape sequences are junk

struct Sequence {
    std::string_view bytes;  // after the Esc
    unsigned char scanCode;
};

// Cursor, editing and function keys as terminals send them. Where terminals differ (Home and
// End above all), every known form is listed.
constexpr Sequence SEQUENCES[] = {
    {"[A", scan::UP},
    {"[B", scan::DOWN},
    {"[C", scan::RIGHT},
    {"[D", scan::LEFT},
    {"OA", scan::UP},
    {"OB", scan::DOWN},
    {"OC", scan::RIGHT},
    {"OD", scan::LEFT},
    {"[H", scan::HOME},
    {"[F", scan::END},
    {"OH", scan::HOME},
    {"OF", scan::END},
    {"[1~", scan::HOME},
    {"[4~", scan::END},
    {"[7~", scan::HOME},
    {"[8~", scan::END},
    {"[2~", scan::INSERT},
    {"[3~", scan::DELETE},
    {"[5~", scan::PAGE_UP},
    {"[6~", scan::PAGE_DOWN},
    {"OP", scan::F1},
    {"OQ", scan::F1 + 1},
    {"OR", scan::F1 + 2},
    {"OS", scan::F1 + 3},
    {"[11~", scan::F1},
    {"[12~", scan::F1 + 1},
    {"[13~", scan::F1 + 2},
    {"[14~", scan::F1 + 3},
    {"[[A", scan::F1},
    {"[[B", scan::F1 + 1},
    {"[[C", scan::F1 + 2},
    {"[[D", scan::F1 + 3},
    {"[[E", scan::F1 + 4},
    {"[15~", scan::F1 + 4},
    {"[17~", scan::F1 + 5},
    {"[18~", scan::F1 + 6},
    {"[19~", scan::F1 + 7},
    {"[20~", scan::F1 + 8},
    {"[21~", scan::F10},
    {"[23~", scan::F11},
    {"[24~", scan::F12},
    {"[E", 0},
    {"OE", 0},
    {"[G", 0},
    {"[Z", 0},
};
// Entries with scan code 0 are keys the PC keyboard has no code for (keypad 5, Shift-Tab):
// they are read and dropped. Keypad Enter (Esc O M) is taken as Enter below.

// Terminals send Alt with a letter or digit as Esc and the character; the PC keyboard gives
// NUL and the key's scan code (Alt-Q 16 ... Alt-M 50, Alt-1 120 ... Alt-0 129).
std::optional<unsigned char> altScanCode(char c) {
    static constexpr std::string_view ROWS[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr unsigned char ROW_START[] = {16, 30, 44};
    static constexpr std::string_view DIGITS = "1234567890";
    static constexpr unsigned char ALT_DIGIT_START = 120;
    char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (std::size_t row = 0; row < std::size(ROWS); ++row) {
        std::size_t at = ROWS[row].find(lower);
        if (at != std::string_view::npos) return static_cast<unsigned char>(ROW_START[row] + at);
    }
    std::size_t digit = DIGITS.find(c);
    if (digit != std::string_view::npos) return static_cast<unsigned char>(ALT_DIGIT_START + digit);
    return std::nullopt;
}

bool finalByte(char c) {
    return c >= 0x40 && c <= 0x7E;
}
bool parameterByte(char c) {
    return (c >= '0' && c <= '9') || c == ';';
}

// Length of the escape sequence at the front (Esc included), or nullopt when it is not whole.
std::optional<std::size_t> sequenceLength(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;
    char kind = bytes[1];
    if (kind == 'O') {
        if (bytes.size() < 3) return std::nullopt;
        return 3;
    }
    std::size_t i = 2;
    if (i < bytes.size() && bytes[i] == '[') {  // the Linux console's Esc [ [ A .. E
        if (bytes.size() < 4) return std::nullopt;
        return 4;
    }
    while (i < bytes.size() && i < LONGEST_SEQUENCE && parameterByte(bytes[i])) ++i;
    if (i >= LONGEST_SEQUENCE) return i;
    if (i >= bytes.size()) return std::nullopt;
    if (!finalByte(bytes[i])) return i;  // broken sequence: dropped up to the odd byte
    return i + 1;
}

// The key of a whole escape sequence; modifiers (Esc [ 1 ; 5 A) are ignored.
std::string keyOfSequence(std::string_view sequence) {
    std::string_view body = sequence.substr(1);
    if (body == "OM") return std::string(1, CR);
    std::string plain(body);
    std::size_t semicolon = plain.find(';');
    if (semicolon != std::string::npos) {
        std::string head = plain.substr(0, semicolon);
        plain = (head == "[1" ? std::string("[") : head) + plain.back();
    }
    for (const Sequence& s : SEQUENCES) {
        if (s.bytes == plain) return s.scanCode ? extendedKey(s.scanCode) : std::string();
    }
    return {};
}
}  // namespace

DecodedKey decodeKey(std::string_view bytes, bool complete) {
    if (bytes.empty()) return {};
    char first = bytes[0];
    if (first == ESC) {
        if (bytes.size() == 1) {
            if (!complete) return {};
            return {std::string(1, ESC), 1};
        }
        if (bytes[1] != '[' && bytes[1] != 'O') {
            if (std::optional<unsigned char> alt = altScanCode(bytes[1])) {
                return {extendedKey(*alt), 2};
            }
            return {std::string(1, ESC), 1};
        }
        std::optional<std::size_t> length = sequenceLength(bytes);
        if (!length) {
            if (!complete) return {};
            // Esc O alone is Alt-O; Esc before "[" is the Esc key.
            if (bytes.size() == 2 && bytes[1] == 'O') return {extendedKey(*altScanCode('O')), 2};
            return {std::string(1, ESC), 1};
        }
        return {keyOfSequence(bytes.substr(0, *length)), *length};
    }
    if (first == CR || first == LF) return {std::string(1, KEY_ENTER), 1};
    if (first == DEL || first == KEY_BACKSPACE) return {std::string(1, KEY_BACKSPACE), 1};
    auto lead = static_cast<unsigned char>(first);
    std::size_t length = utf8SequenceLength(lead);
    if (length == 1) return {std::string(1, first), 1};
    if (length > bytes.size() && !complete) {
        // Wait for the rest, unless a byte already there shows the sequence is broken.
        bool broken = false;
        for (std::size_t i = 1; i < bytes.size(); ++i) {
            broken = broken || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80;
        }
        if (!broken) return {};
    }
    std::size_t used = 1;
    std::optional<char32_t> codePoint = decodeUtf8(bytes, used);
    std::optional<unsigned char> byte;
    if (codePoint) byte = cp437FromUnicode(*codePoint);
    // A character code page 437 lacks, or a malformed byte, is dropped.
    if (!byte) return {std::string(), used};
    return {std::string(1, static_cast<char>(*byte)), used};
}
