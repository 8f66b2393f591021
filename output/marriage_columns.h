#pragma once
// The marriage columns of a Select/Sort list line: MRIN, marriage date and spouse.
#include <string>

struct OutputContext;
struct Identity;

struct MarriageColumns {
    std::string mrinColumn;    // 5 characters; not produced (empty) for MRIN 0
    std::string marriageDate;  // 14 characters for a four-digit year
    std::string spouseColumn;  // 30 characters
};
MarriageColumns marriageColumns(OutputContext& p, int mrin, char sex);
// The same into columns the caller keeps; spouse is where the spouse's identity is loaded.
// Both keep their room from line to line.
void marriageColumns(OutputContext& p, int mrin, char sex, MarriageColumns& columns,
                     Identity& spouse);
