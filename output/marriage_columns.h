#pragma once
// The marriage columns of a Select/Sort list line: MRIN, marriage date and spouse.
#include <string>

struct Program;

struct MarriageColumns {
    std::string mrinColumn;    // 5 characters; not produced (empty) for MRIN 0
    std::string marriageDate;  // 14 characters for a four-digit year
    std::string spouseColumn;  // 30 characters
};
MarriageColumns marriageColumns(Program& p, int mrin, char sex);
