#include "output/list_line.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "output/headings.h"
#include "output/output_context.h"
#include "output/output_files.h"
#include "output/output_options.h"
#include "output/router.h"
#include "platform/report_encoding.h"

namespace {

constexpr std::string_view SPREADSHEET_SEPARATOR = ",";

// Numbers stand right-aligned in their columns, texts left-aligned.
bool rightAligned(int row) {
    return row == RIN_ROW || row == PARENT_MRIN_ROW || row == MRIN_ROW;
}

// The rows of an order, up to the first 0.
std::span<const int> orderedRows(std::span<const int> order) {
    const std::span<const int> rows = order.subspan(1);
    return rows.first(
        static_cast<std::size_t>(std::find(rows.begin(), rows.end(), 0) - rows.begin()));
}

// The item as it stands in a list line: a blank, then the value cut or filled to the width
// of its column, so every line keeps the columns of its heading. Written over the item's
// room, which is blank.
void putItem(char* room, const ListItemValues& items, int row) {
    const HeadingItem& item = HeadingItemTable[static_cast<std::size_t>(row)];
    if (row == BLANK_SPACES_ROW) {
        std::copy(item.text.begin(), item.text.end(), room);
        return;
    }
    const std::size_t width = static_cast<std::size_t>(item.columns) - 1;
    const std::string_view value =
        std::string_view(items[static_cast<std::size_t>(row)]).substr(0, width);
    const std::size_t lead = 1 + (rightAligned(row) ? width - value.size() : 0);
    std::copy(value.begin(), value.end(), room + lead);
}

// The line is as long as its items and separators, so it is made blank at that length at
// once and each item written into its room.
void joinLine(std::string& line, const ListItemValues& items, std::span<const int> order,
              std::string_view separator) {
    const std::span<const int> rows = orderedRows(order);
    std::size_t length = 0;
    for (int row : rows) {
        length += static_cast<std::size_t>(HeadingItemTable[static_cast<std::size_t>(row)].columns);
        length += separator.size();
    }
    line.assign(length, ' ');
    char* at = line.data();
    for (int row : rows) {
        putItem(at, items, row);
        at += HeadingItemTable[static_cast<std::size_t>(row)].columns;
        at = std::copy(separator.begin(), separator.end(), at);
    }
}

// The --utf8 KINSCOPE.DTA record by RFC 4180: the items as in the code-page-437 record, each
// quoted where it holds a comma or a double quote, so a name with a comma keeps the columns of
// its row. Each field is followed by the separator as there, so every record of the file has
// the same fields whichever encoding wrote it.
void joinCsvRecord(std::string& record, std::string& field, const ListItemValues& items,
                   std::span<const int> order) {
    record.clear();
    for (int row : orderedRows(order)) {
        field.assign(
            static_cast<std::size_t>(HeadingItemTable[static_cast<std::size_t>(row)].columns), ' ');
        putItem(field.data(), items, row);
        appendCsvField(record, field);
        record += SPREADSHEET_SEPARATOR;
    }
}

}  // namespace

void emitListLine(OutputContext& p, const ListItemValues& items, int count, int& screenLine,
                  int& screenPage, int& printerLine, ListLineTexts& texts) {
    const Settings& s = p.settings;
    const HeadingState& h = p.headings;
    const std::string& line80 = texts.line80;
    const std::string& line130 = texts.line130;
    joinLine(texts.line80, items, h.listOrder80, "");
    // The 130-column line only for the outputs that take it.
    const bool wide = (s.printerMode > 0 && s.printerMode != PRINTER_80_COLUMNS) ||
                      (s.asciiFileMode > 0 && s.asciiFileMode != ASCII_FILE_80_COLUMNS);
    if (wide) joinLine(texts.line130, items, h.listOrder130, "");

    p.io.screen.setColors(s.textColor, s.backgroundColor, s.borderColor);
    showCountedLine(p, line80, count, screenLine, screenPage);
    if (p.out.reply == Answer::Quit) return;

    if (s.printerMode > 0) {
        printLine(p, s.printerMode == PRINTER_80_COLUMNS ? line80 : line130);
        countPrinterLine(p, printerLine, p.out.printerPage);
    }
    if (s.asciiFileMode > 0)
        writeAsciiLine(p, s.asciiFileMode == ASCII_FILE_80_COLUMNS ? line80 : line130);
    if (s.spreadsheetFileOn) {
        if (p.options.utf8) {
            joinCsvRecord(texts.spreadsheet, texts.spreadsheetField, items, h.listOrder130);
        } else {
            joinLine(texts.spreadsheet, items, h.listOrder130, SPREADSHEET_SEPARATOR);
        }
        writeSpreadsheetLine(p, texts.spreadsheet);
    }
}
