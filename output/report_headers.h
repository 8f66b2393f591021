#pragma once
// Report, file and printer page headers.
#include <string>

struct OutputContext;

std::string headerDate(OutputContext& p);  // today as mm-dd-yyyy
void writeReportHeader(OutputContext& p);
void printPageHeader(OutputContext& p, int& line, int page);
void showListHeading(OutputContext& p, int& line);
void writeListFileHeader(OutputContext& p);
