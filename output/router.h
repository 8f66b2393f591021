#pragma once
// The one road of report lines: screen (with the pager), printer and KINSCOPE.OUT.
// Abandoning a report (Quit at the pager) throws ReturnToTopMenu.
#include <string_view>

struct OutputContext;

void emitLine(OutputContext& p);
void emitLineToPrinterAndFile(OutputContext& p);
void emitBlankLine(OutputContext& p);
void suppressScreenPaging(OutputContext& p);
// The counting steps take their counters in-out, so lists and notes can count on their own; a
// pager stop on the way leaves its key in the reply.
// A line counts the screen rows it takes: one for up to 80 characters, two for 81 to 160 ...
void countScreenLine(OutputContext& p, int count, int& line, int& page, int rows = 1);
// Prints a line on the screen, ends it and counts its rows. A line too long for the rows left
// below the last stop stops the pager first, so none of its rows scrolls away unseen.
void showCountedLine(OutputContext& p, std::string_view text, int count, int& line, int& page);
void countPrinterLine(OutputContext& p, int& line, int& page);
