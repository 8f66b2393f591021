#pragma once
// One line of the Select/Sort list, laid out by the heading orders and sent to every sink.
#include <array>
#include <string>

struct OutputContext;

// The values of heading rows 1..11, with the widths of the heading item table (row 12 is blanks).
using ListItemValues = std::array<std::string, 12>;

// The texts a line is laid out in, kept by the list so they keep their room from line to line.
struct ListLineTexts {
    std::string line80, line130, spreadsheet, spreadsheetField;
};

// Shows the 80-column line on the screen (counted on the list's own counters), then, unless the
// user quit at the pager (reply Quit), prints it, writes KINSCOPE.OUT and the KINSCOPE.DTA record
// (with --utf8 a CSV record whose fields are quoted where they hold a comma or a quote).
void emitListLine(OutputContext& p, const ListItemValues& items, int count, int& screenLine,
                  int& screenPage, int& printerLine, ListLineTexts& texts);
