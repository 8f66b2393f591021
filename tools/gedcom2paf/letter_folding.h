#pragma once
// Unicode text into code page 437: the precomposed code-page-437 letter where there is one,
// else the base letter without its mark (Č as C, ł as l), else UNMAPPED_CHARACTER.
#include <string>
#include <string_view>
#include <vector>

inline constexpr char UNMAPPED_CHARACTER = '?';

struct LetterChange {
    std::string original;  // UTF-8: the letter with its marks
    char stored = 0;       // the code-page-437 byte written for it
};

struct FoldedText {
    std::string cp437;
    int withoutMark = 0;                // letters written as their base letter
    int unmapped = 0;                   // characters written as UNMAPPED_CHARACTER
    std::vector<LetterChange> changes;  // each different change once, the first few
};

FoldedText foldToCp437(std::string_view utf8);
