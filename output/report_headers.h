#pragma once
// Report, file and printer page headers.
#include <string>

struct Program;

std::string headerDate(Program& p);  // today as mm-dd-yyyy
void writeReportHeader(Program& p);
void printPageHeader(Program& p, int& line, int page);
void showListHeading(Program& p, int& line);
void writeListFileHeader(Program& p);
