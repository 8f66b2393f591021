#include "tools/kinscope_chart/page_format.h"

#include <utility>

namespace {
constexpr double POINTS_PER_MM = 72.0 / 25.4;
constexpr double A4_WIDTH = 210 * POINTS_PER_MM, A4_HEIGHT = 297 * POINTS_PER_MM;
constexpr double A3_WIDTH = A4_HEIGHT, A3_HEIGHT = 420 * POINTS_PER_MM;
constexpr double LETTER_WIDTH = 612, LETTER_HEIGHT = 792;
constexpr int NARROW_PAGE_COLUMNS = 5, WIDE_PAGE_COLUMNS = 6;
}  // namespace

std::optional<Paper> paperNamed(std::string_view name) {
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    if (name == "a3") return Paper::A3;
    return std::nullopt;
}

PageFormat pageFormat(Paper paper, bool landscape) {
    PageFormat f;
    switch (paper) {
        case Paper::A4:
            f = {A4_WIDTH, A4_HEIGHT};
            break;
        case Paper::Letter:
            f = {LETTER_WIDTH, LETTER_HEIGHT};
            break;
        case Paper::A3:
            f = {A3_WIDTH, A3_HEIGHT};
            break;
    }
    if (landscape) std::swap(f.width, f.height);
    return f;
}

int pedigreeColumns(Paper paper, bool landscape) {
    return landscape || paper == Paper::A3 ? WIDE_PAGE_COLUMNS : NARROW_PAGE_COLUMNS;
}
