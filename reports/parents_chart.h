#pragma once
// The two-column chart of the parents and grandparents report: the lines of the parents side
// by side, and below them the two grandparent couples side by side.
#include <string>

struct ReportsContext;
struct CurrentFamily;

struct ChartPerson {
    std::string name;
    std::string birthText, deathText, christeningText, burialText;
    std::string birthPlace1, birthPlace2, christeningPlace1, christeningPlace2;
};

// A couple as loadParents leaves it; an instance whose couple was not found stays empty.
struct GrandparentCouple {
    ChartPerson grandfather, grandmother;
    std::string marriageText;
};

GrandparentCouple coupleOf(const CurrentFamily& family);

// The text followed by 40 blanks, cut to its first n characters.
std::string pad(const std::string& text, std::size_t n);

// The parents' lines: heading, names, birth and death, the two place lines, an empty line.
void emitParentLines(ReportsContext& p, const GrandparentCouple& parents);
// The grandparents' lines: the paternal couple on the left, the maternal couple on the right.
void emitGrandparentLines(ReportsContext& p, const GrandparentCouple& paternal,
                          const GrandparentCouple& maternal);
