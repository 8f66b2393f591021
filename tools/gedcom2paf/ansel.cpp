/*
 * Turns ANSEL bytes into UTF-8 in one pass, looking spacing characters and combining marks up in
 * two tables indexed by the byte's distance from the start of its range. ANSEL puts marks before
 * their letter and Unicode after it, so marks wait in a list until the next character is written
 * and are then flushed behind it. Bytes the tables leave undefined become U+FFFD rather than
 * vanish. Letters and marks stay separate code points; nothing here composes them.
 */
#include "tools/gedcom2paf/ansel.h"

#include <array>
#include <vector>

#include "platform/cp437.h"

namespace {
constexpr unsigned char ASCII_LIMIT = 0x80;
constexpr unsigned char FIRST_SPACING = 0xA0;
constexpr unsigned char FIRST_MARK = 0xE0;
constexpr char32_t NONE = 0;  // a byte ANSEL leaves undefined
constexpr char32_t REPLACEMENT = U'\uFFFD';

// 0xA0-0xDF; 0xC7 and 0xC8 as the later ANSEL extensions, 0xCD-0xCF as GEDCOM adds them.
constexpr std::array<char32_t, FIRST_MARK - FIRST_SPACING> SPACING = {
    NONE,      U'\u0141', U'\u00D8', U'\u0110', U'\u00DE', U'\u00C6', U'\u0152', U'\u02B9',
    U'\u00B7', U'\u266D', U'\u00AE', U'\u00B1', U'\u01A0', U'\u01AF', U'\u02BC', NONE,
    U'\u02BB', U'\u0142', U'\u00F8', U'\u0111', U'\u00FE', U'\u00E6', U'\u0153', U'\u02BA',
    U'\u0131', U'\u00A3', U'\u00F0', NONE,      U'\u01A1', U'\u01B0', U'\u25A1', U'\u25A0',
    U'\u00B0', U'\u2113', U'\u2117', U'\u00A9', U'\u266F', U'\u00BF', U'\u00A1', U'\u00DF',
    U'\u20AC', NONE,      NONE,      NONE,      NONE,      U'e',      U'o',      U'\u00DF',
    NONE,      NONE,      NONE,      NONE,      NONE,      NONE,      NONE,      NONE,
    NONE,      NONE,      NONE,      NONE,      NONE,      NONE,      NONE,      NONE,
};

// 0xE0-0xFF: the combining marks.
constexpr std::array<char32_t, 0x100 - FIRST_MARK> MARKS = {
    U'\u0309', U'\u0300', U'\u0301', U'\u0302', U'\u0303', U'\u0304', U'\u0306', U'\u0307',
    U'\u0308', U'\u030C', U'\u030A', U'\uFE20', U'\uFE21', U'\u0315', U'\u030B', U'\u0310',
    U'\u0327', U'\u0328', U'\u0323', U'\u0324', U'\u0325', U'\u0333', U'\u0332', U'\u0326',
    U'\u031C', U'\u032E', U'\uFE22', U'\uFE23', NONE,      NONE,      U'\u0313', NONE,
};

// The non-sort markers and the joiners carry no letter.
bool isInvisible(unsigned char byte) {
    return byte == 0x88 || byte == 0x89 || byte == 0x8D || byte == 0x8E;
}

bool isLineEnd(unsigned char byte) {
    return byte == '\r' || byte == '\n';
}
}  // namespace

std::string anselToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Several marks may wait for one letter; they are written in the order they were read. For
    // example, 0xE2 followed by 'e' gives 'e' and then U+0301.
    std::vector<char32_t> marks;  // the marks waiting for their letter
    auto flushMarks = [&] {
        for (char32_t mark : marks) out += utf8Encode(mark);
        marks.clear();
    };
    for (char c : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative
        // and miss the range tests.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= FIRST_MARK) {
            char32_t mark = MARKS[byte - FIRST_MARK];
            // An undefined mark is replaced at once and does not join the list, so marks already
            // waiting still go to the next letter.
            if (mark == NONE) {
                out += utf8Encode(REPLACEMENT);
            } else {
                marks.push_back(mark);
            }
            continue;
        }
        // Skipped without a flush, so a marker between a mark and its letter does not part them.
        if (isInvisible(byte)) continue;
        // A mark at the end of a line has no letter: it stands alone.
        if (isLineEnd(byte)) flushMarks();
        if (byte < ASCII_LIMIT) {
            out += c;
        } else {
            // Bytes 0x80 to 0x9F that were not skipped lie below the table, so they count as
            // undefined instead of indexing before its start.
            char32_t letter = byte >= FIRST_SPACING ? SPACING[byte - FIRST_SPACING] : NONE;
            out += utf8Encode(letter == NONE ? REPLACEMENT : letter);
        }
        flushMarks();
    }
    // Text that ends in a mark has no later letter to trigger the flush; without this the mark
    // would be lost.
    flushMarks();
    return out;
}
