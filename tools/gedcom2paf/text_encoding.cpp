#include "tools/gedcom2paf/text_encoding.h"

#include <array>
#include <cctype>

#include "platform/cp437.h"
#include "tools/gedcom2paf/ansel.h"
#include "tools/gedcom2paf/line_cursor.h"

namespace {
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view UTF16_LE_BOM = "\xFF\xFE";
constexpr std::string_view UTF16_BE_BOM = "\xFE\xFF";
constexpr unsigned char ASCII_LIMIT = 0x80;
constexpr unsigned char FIRST_WINDOWS_EXTRA = 0x80;
constexpr unsigned char LAST_WINDOWS_EXTRA = 0x9F;
constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_END = 0xE000;
constexpr char32_t SURROGATE_BITS = 0x3FF;
constexpr char32_t SUPPLEMENTARY_START = 0x10000;

// Windows-1252 0x80-0x9F; the five bytes it leaves undefined keep their Latin-1 meaning.
constexpr std::array<char32_t, LAST_WINDOWS_EXTRA - FIRST_WINDOWS_EXTRA + 1> WINDOWS_EXTRAS = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

// The cast to unsigned char matters: std::toupper is undefined for negative values, which bytes
// from 0x80 up can be where char is signed.
std::string upperTrimmed(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::size_t start = out.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    return out.substr(start, out.find_last_not_of(" \t") - start + 1);
}

// The level, the tag and the value of a line, loosely: enough to find the CHAR line.
bool splitLine(std::string_view line, int& level, std::string& tag, std::string_view& value) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(line[i]))) {
        return false;
    }
    level = line[i] - '0';
    // A line that ends after its digits sets i to the line's size, which the check further down
    // rejects as having no tag.
    i = line.find_first_not_of("0123456789", i);
    i = i == std::string_view::npos ? line.size() : line.find_first_not_of(" \t", i);
    // Steps over a cross-reference, so that "0 @I1@ INDI" yields the tag INDI.
    if (i != std::string_view::npos && i < line.size() && line[i] == '@') {
        i = line.find_first_of(" \t", i);
        if (i != std::string_view::npos) i = line.find_first_not_of(" \t", i);
    }
    if (i == std::string_view::npos || i >= line.size()) return false;
    std::size_t end = line.find_first_of(" \t", i);
    tag = upperTrimmed(line.substr(i, end == std::string_view::npos ? end : end - i));
    // Only one separator is skipped; further blanks stay in the value, and declaredCharacterSet
    // trims them.
    value = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    return true;
}

std::string utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) {
        auto first = static_cast<unsigned char>(bytes[i]);
        auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(littleEndian ? first | second << 8 : first << 8 | second);
    };
    // Units are two bytes, so an odd byte at the end is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        // A pair needs four bytes from i on. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600, and the extra step of 2 skips the second half.
        if (u >= HIGH_SURROGATE && u < LOW_SURROGATE && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= LOW_SURROGATE && low < SURROGATE_END) {
                out += utf8Encode(SUPPLEMENTARY_START + ((u & SURROGATE_BITS) << 10) +
                                  (low & SURROGATE_BITS));
                i += 2;
                continue;
            }
        }
        // Half a pair has no UTF-8 form and becomes U+FFFD; the unit after it is then read on its
        // own.
        out += utf8Encode(u >= HIGH_SURROGATE && u < SURROGATE_END ? REPLACEMENT : u);
    }
    return out;
}
}  // namespace

void CharacterSetLine::read(std::string_view line) {
    int level = 0;
    std::string tag;
    std::string_view value;
    if (done_ || !splitLine(line, level, tag, value)) return;
    if (level == 0 && !first_) {
        done_ = true;  // the HEAD is over
        return;
    }
    first_ = false;
    if (level == 1 && tag == "CHAR") {
        value_ = upperTrimmed(value);
        done_ = true;
    }
}

std::string declaredCharacterSet(std::string_view bytes) {
    LineCursor lines(bytes);
    CharacterSetLine found;
    for (std::string_view line; !found.done() && lines.next(line);) found.read(line);
    return found.value();
}

TextEncoding detectEncoding(std::string_view bytes) {
    if (TextStart start = textStart(bytes); start.encoding) return *start.encoding;
    return declaredOrFoundEncoding(declaredCharacterSet(bytes), isValidUtf8(bytes));
}

TextStart textStart(std::string_view bytes) {
    if (bytes.starts_with(UTF8_BOM)) return {TextEncoding::UTF8, UTF8_BOM.size()};
    if (bytes.starts_with(UTF16_LE_BOM)) return {TextEncoding::UTF16_LE, UTF16_LE_BOM.size()};
    if (bytes.starts_with(UTF16_BE_BOM)) return {TextEncoding::UTF16_BE, UTF16_BE_BOM.size()};
    if (bytes.size() >= 2 && bytes[0] != '\0' && bytes[1] == '\0') return {TextEncoding::UTF16_LE};
    if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] != '\0') return {TextEncoding::UTF16_BE};
    return {};
}

TextEncoding declaredOrFoundEncoding(const std::string& declared, bool validUtf8) {
    if (declared == "ANSEL") return TextEncoding::ANSEL;
    if (declared == "IBMPC" || declared == "IBM PC") return TextEncoding::CP437;
    return validUtf8 ? TextEncoding::UTF8 : TextEncoding::ANSI;
}

std::string decodeToUtf8(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::UTF8:
            // Left in, the mark would become an invisible character before the level number of the
            // first line.
            if (bytes.starts_with(UTF8_BOM)) bytes.remove_prefix(UTF8_BOM.size());
            return std::string(bytes);
        case TextEncoding::UTF16_LE:
            if (bytes.starts_with(UTF16_LE_BOM)) bytes.remove_prefix(UTF16_LE_BOM.size());
            return utf16ToUtf8(bytes, true);
        case TextEncoding::UTF16_BE:
            if (bytes.starts_with(UTF16_BE_BOM)) bytes.remove_prefix(UTF16_BE_BOM.size());
            return utf16ToUtf8(bytes, false);
        case TextEncoding::ANSEL:
            return anselToUtf8(bytes);
        case TextEncoding::CP437:
            return cp437ToUtf8(bytes);
        case TextEncoding::ANSI:
            break;
    }
    return windows1252ToUtf8(bytes);
}

// Consumes one character per round by the length decodeUtf8 reports, and fails at the first bad
// sequence. An empty text is valid.
bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t used = 0;
        if (!decodeUtf8(bytes, used)) return false;
        bytes.remove_prefix(used);
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < ASCII_LIMIT) {
            out += c;
        } else if (byte <= LAST_WINDOWS_EXTRA) {
            // Byte 0x93 is entry 19 of the table, U+201C, a left double quotation mark.
            out += utf8Encode(WINDOWS_EXTRAS[byte - FIRST_WINDOWS_EXTRA]);
        } else {
            // From 0xA0 up, Windows-1252 agrees with Latin-1, whose byte values are the code
            // points: 0xE9 is U+00E9.
            out += utf8Encode(byte);
        }
    }
    return out;
}
