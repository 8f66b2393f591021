#include "tools/gedcom2paf/letter_folding.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "platform/cp437.h"

namespace {
constexpr unsigned char ASCII_LIMIT = 0x80;
constexpr char32_t FIRST_PRINTABLE = U' ';
constexpr char32_t DELETE_CHARACTER = U'\x7F';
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

// The transform of the text, or nullptr when ICU cannot make it (no transform data): the
// text then keeps to the other steps.
std::unique_ptr<icu::Transliterator> transform(const char* id, const char* rules) {
    UErrorCode error = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::Transliterator> made(
        rules ? icu::Transliterator::createFromRules(id, icu::UnicodeString(rules, -1, US_INV),
                                                     UTRANS_FORWARD, where, error)
              : icu::Transliterator::createInstance(id, UTRANS_FORWARD, error));
    return U_SUCCESS(error) ? std::move(made) : nullptr;
}

// Latin-ASCII, with the few forms it leaves alone or writes otherwise than a reader of
// names expects: the low quote as ", Þ as Th (not TH), the dagger of a death as +.
const icu::Transliterator* nearestAscii() {
    static const std::unique_ptr<icu::Transliterator> ascii = transform(
        "Kinscope-ASCII", "\\u201E > \\u0022; \\u00DE > Th; \\u2020 > \\u002B; :: Latin-ASCII;");
    return ascii.get();
}

const icu::Transliterator* latinLetters() {
    static const std::unique_ptr<icu::Transliterator> latin = transform("Any-Latin", nullptr);
    return latin.get();
}

// The nearest ASCII of a letter and its marks: printable ASCII only, else nothing.
std::optional<std::string> asciiOf(const icu::UnicodeString& letter) {
    const icu::Transliterator* ascii = nearestAscii();
    if (!ascii) return std::nullopt;
    icu::UnicodeString text(letter);
    ascii->transliterate(text);
    std::string out;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c < FIRST_PRINTABLE || c >= DELETE_CHARACTER) return std::nullopt;
        out += static_cast<char>(c);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

bool isOtherScript(UChar32 c) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &error);
    return U_SUCCESS(error) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED &&
           script != USCRIPT_LATIN && script != USCRIPT_UNKNOWN;
}

// The letters of other scripts than Latin in the text when one of them has no
// code-page-437 form, else 0: Greek π and σ, which code page 437 holds, stay as they are.
int lettersNeedingLatin(const icu::UnicodeString& text) {
    int others = 0;
    bool needed = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!isOtherScript(c)) continue;
        ++others;
        needed = needed || !cp437Of(c);
    }
    return needed ? others : 0;
}

void noteChange(FoldedText& folded, std::string original, std::string stored) {
    if (folded.romanized > 0 || folded.changes.size() >= CHANGES_KEPT) return;
    for (const LetterChange& change : folded.changes) {
        if (change.original == original) return;
    }
    folded.changes.push_back({std::move(original), std::move(stored)});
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
    folded.romanized = lettersNeedingLatin(text);
    if (folded.romanized > 0) {
        if (const icu::Transliterator* latin = latinLetters()) {
            latin->transliterate(text);
            text = nfc.normalize(text, error);
        } else {
            folded.romanized = 0;
        }
    }
    folded.cp437.reserve(utf8.size());
    for (int32_t i = 0; i < text.length();) {
        // One letter and the marks that did not combine with it.
        int32_t start = i;
        UChar32 letter = text.char32At(i);
        i = text.moveIndex32(i, 1);
        bool extraMarks = false;
        while (i < text.length() && isMark(text.char32At(i)) && !isMark(letter)) {
            extraMarks = true;
            i = text.moveIndex32(i, 1);
        }
        std::optional<char> byte = cp437Of(letter);
        if (byte && !extraMarks) {
            folded.cp437 += *byte;
            continue;
        }
        if (!byte) byte = baseLetter(letter, nfc, nfd);
        const icu::UnicodeString cluster = text.tempSubString(start, i - start);
        std::string stored;
        if (byte) {
            stored = *byte;
            folded.withoutMark += folded.romanized == 0;
        } else if (std::optional<std::string> ascii = asciiOf(cluster)) {
            stored = *ascii;
            folded.asAscii += folded.romanized == 0;
        } else {
            stored = UNMAPPED_CHARACTER;
            ++folded.unmapped;
        }
        folded.cp437 += stored;
        std::string original;
        cluster.toUTF8String(original);
        noteChange(folded, std::move(original), std::move(stored));
    }
    return folded;
}
