#pragma once
// Unicode text into code page 437: the precomposed code-page-437 letter where there is one,
// else the base letter without its mark (Č as C, ł as l), else the nearest ASCII (’ as ',
// œ as oe), else UNMAPPED_CHARACTER. A line holding letters of another script is first
// written in Latin letters (Иван as Ivan), keeping every letter code page 437 holds.
#include <string>
#include <string_view>
#include <vector>

inline constexpr char UNMAPPED_CHARACTER = '?';

struct LetterChange {
    std::string original;  // UTF-8: the letter with its marks
    std::string stored;    // the code-page-437 text written for it
};

struct FoldedText {
    std::string cp437;
    int withoutMark = 0;  // letters written as their base letter
    int asAscii = 0;      // characters written as their nearest ASCII
    int romanized = 0;    // letters of another script written in Latin letters
    int unmapped = 0;     // characters written as UNMAPPED_CHARACTER
    // Each different change once, the first few; a line written in Latin letters keeps none,
    // as it is changed as a whole.
    std::vector<LetterChange> changes;
};

FoldedText foldToCp437(std::string_view utf8);
