#include "output/list_line.h"

#include <span>

#include "core/program.h"
#include "output/headings.h"
#include "output/output_files.h"
#include "output/output_options.h"
#include "output/router.h"

namespace {

constexpr const char* SPREADSHEET_SEPARATOR = ",";

// Numbers stand right-aligned in their columns, texts left-aligned.
bool rightAligned(int row) {
    return row == RIN_ROW || row == PARENT_MRIN_ROW || row == MRIN_ROW;
}

// The item as it stands in a list line: a blank, then the value cut or filled to the width
// of its column, so every line keeps the columns of its heading.
std::string itemText(const ListItemValues& items, int row) {
    if (row == BLANK_SPACES_ROW) return std::string(HeadingItemTable[row].text);
    const std::size_t width = static_cast<std::size_t>(HeadingItemTable[row].columns) - 1;
    std::string value = items[static_cast<std::size_t>(row)].substr(0, width);
    const std::string fill(width - value.size(), ' ');
    return " " + (rightAligned(row) ? fill + value : value + fill);
}

std::string joinedLine(const ListItemValues& items, std::span<const int> order,
                       const char* separator) {
    std::string line;
    for (int row : order.subspan(1)) {
        if (row == 0) break;
        line += itemText(items, row);
        line += separator;
    }
    return line;
}

}  // namespace

void emitListLine(Program& p, const ListItemValues& items, int count, int& screenLine,
                  int& screenPage, int& printerLine) {
    const Settings& s = p.settings;
    const HeadingState& h = p.headings;
    const std::string line80 = joinedLine(items, h.listOrder80, "");
    const std::string line130 = joinedLine(items, h.listOrder130, "");

    p.io.screen.setColors(s.textColor, s.backgroundColor, s.borderColor);
    showCountedLine(p, line80, count, screenLine, screenPage, p.out.reply);
    if (p.out.reply == "Q") return;

    if (s.printerMode > 0) {
        printLine(p, s.printerMode == PRINTER_80_COLUMNS ? line80 : line130);
        countPrinterLine(p, printerLine, p.out.printerPage);
    }
    if (s.asciiFileMode > 0)
        writeAsciiLine(p, s.asciiFileMode == ASCII_FILE_80_COLUMNS ? line80 : line130);
    if (s.spreadsheetFileOn == 1) {
        writeSpreadsheetLine(p, joinedLine(items, h.listOrder130, SPREADSHEET_SEPARATOR));
    }
}
