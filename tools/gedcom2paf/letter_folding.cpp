/*
 * Pure ASCII text is returned as it came; other text is composed to NFC and walked one letter at a
 * time, together with the marks that stayed separate. A letter becomes one byte: its own
 * code-page-437 form, else a base letter found by shortening its decomposition or in the table of
 * stroked letters, else UNMAPPED_CHARACTER. The counters go up for every altered letter while the
 * list of changes stops at a few distinct ones, so the extent of the loss is told by the counters
 * and not by the list.
 */
#include "tools/gedcom2paf/letter_folding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp437.h"

namespace {
constexpr unsigned char ASCII_LIMIT = 0x80;
constexpr std::size_t CHANGES_KEPT = 8;  // enough to show what happened to a line

// Letters with a stroke or bar have no decomposition; their base is the letter under it.
constexpr std::pair<char32_t, char> STROKED_LETTERS[] = {
    {U'\u0141', 'L'}, {U'\u0142', 'l'}, {U'\u00D8', 'O'}, {U'\u00F8', 'o'}, {U'\u0110', 'D'},
    {U'\u0111', 'd'}, {U'\u00D0', 'D'}, {U'\u00F0', 'd'}, {U'\u0126', 'H'}, {U'\u0127', 'h'},
    {U'\u0166', 'T'}, {U'\u0167', 't'}, {U'\u0131', 'i'}, {U'\u013F', 'L'}, {U'\u0140', 'l'},
    {U'\u0197', 'I'}, {U'\u0268', 'i'}, {U'\u01B5', 'Z'}, {U'\u01B6', 'z'}, {U'\u0180', 'b'},
    {U'\u01E4', 'G'}, {U'\u01E5', 'g'},
};

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < ASCII_LIMIT; });
}

// Some non-spacing marks have combining class 0, so the character type is tested as well as the
// class.
bool isMark(UChar32 c) {
    return u_getCombiningClass(c) > 0 || u_charType(c) == U_NON_SPACING_MARK;
}

std::optional<char> cp437Of(UChar32 c) {
    if (auto byte = cp437FromUnicode(static_cast<char32_t>(c))) return static_cast<char>(*byte);
    return std::nullopt;
}

// The letter without its marks: the longest start of its decomposition that is one
// code-page-437 letter (ǘ as ü), else its base letter.
std::optional<char> baseLetter(UChar32 letter, const icu::Normalizer2& nfc,
                               const icu::Normalizer2& nfd) {
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeString decomposed = nfd.normalize(icu::UnicodeString(letter), error);
    // Marks are dropped from the end, one at a time. ǘ decomposes to u, diaeresis, acute: all
    // three compose to ǘ, which has no byte, then the first two compose to ü, which has one.
    for (int32_t end = decomposed.length(); U_SUCCESS(error) && end > 0;
         end = decomposed.moveIndex32(end, -1)) {
        icu::UnicodeString start = nfc.normalize(decomposed.tempSubString(0, end), error);
        if (U_SUCCESS(error) && start.countChar32() == 1) {
            if (auto byte = cp437Of(start.char32At(0))) return byte;
        }
    }
    // Reached when no start of the decomposition had a byte. ł decomposes to itself, so the loop
    // above tries it once and the table supplies the l.
    for (const auto& [stroked, base] : STROKED_LETTERS) {
        if (static_cast<char32_t>(letter) == stroked) return base;
    }
    return std::nullopt;
}

void noteChange(FoldedText& folded, std::string original, char stored) {
    // The limit comes first, so the search below runs over a short list however long the text is.
    if (folded.changes.size() >= CHANGES_KEPT) return;
    for (const LetterChange& change : folded.changes) {
        if (change.original == original) return;
    }
    folded.changes.push_back({std::move(original), stored});
}
}  // namespace

FoldedText foldToCp437(std::string_view utf8) {
    FoldedText folded;
    if (isAscii(utf8)) {
        folded.cp437 = std::string(utf8);
        return folded;
    }
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2& nfc = *icu::Normalizer2::getNFCInstance(error);
    const icu::Normalizer2& nfd = *icu::Normalizer2::getNFDInstance(error);
    // Malformed UTF-8 comes in as U+FFFD, which has no code-page-437 form.
    icu::UnicodeString text = nfc.normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                                utf8.data(), static_cast<int32_t>(utf8.size()))),
                                            error);
    folded.cp437.reserve(utf8.size());
    for (int32_t i = 0; i < text.length();) {
        // One letter and the marks that did not combine with it.
        int32_t start = i;
        UChar32 letter = text.char32At(i);
        i = text.moveIndex32(i, 1);
        bool extraMarks = false;
        // The text is already composed, so a mark still standing here had no precomposed letter to
        // join. A mark with no letter before it is handled as a letter by itself and takes no
        // others with it.
        while (i < text.length() && isMark(text.char32At(i)) && !isMark(letter)) {
            extraMarks = true;
            i = text.moveIndex32(i, 1);
        }
        std::optional<char> byte = cp437Of(letter);
        // A letter with a byte of its own still counts as changed when marks followed it: q with
        // an acute is written as q and adds one to withoutMark.
        if (byte && !extraMarks) {
            folded.cp437 += *byte;
            continue;
        }
        if (!byte) byte = baseLetter(letter, nfc, nfd);
        std::string original;
        text.tempSubString(start, i - start).toUTF8String(original);
        if (byte) {
            ++folded.withoutMark;
        } else {
            byte = UNMAPPED_CHARACTER;
            ++folded.unmapped;
        }
        folded.cp437 += *byte;
        noteChange(folded, std::move(original), *byte);
    }
    return folded;
}
