#pragma once
// The paper a chart is laid out for, and the room on it.
#include <optional>
#include <string_view>

enum class Paper { A4, Letter, A3 };

std::optional<Paper> paperNamed(std::string_view name);  // "a4", "letter", "a3"

struct PageFormat {
    double width = 0;  // points, as the paper is turned
    double height = 0;
};

PageFormat pageFormat(Paper paper, bool landscape);

inline constexpr double PAGE_MARGIN = 36;  // half an inch on every side
// The generations of a pedigree that one page holds: more on a wide or a large page.
int pedigreeColumns(Paper paper, bool landscape);
