#pragma once
// The one road of report lines: screen (with the pager), printer and KINSCOPE.OUT.
// Abandoning a report ("Q" at the pager) throws ReturnToTopMenu.
#include <string>

struct Program;

void emitLine(Program& p);
void emitLineToPrinterAndFile(Program& p);
void emitBlankLine(Program& p);
void suppressScreenPaging(Program& p);
// The counting steps take their counters in-out, so lists and notes can count on their own.
void countScreenLine(Program& p, int count, int& line, int& page, std::string& key);
void countPrinterLine(Program& p, int& line, int& page);
