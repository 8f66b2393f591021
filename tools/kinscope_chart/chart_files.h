#pragma once
// Where a chart's files go: OUT for a PDF or a chart of one page, else one file a page with
// the page's number before the ending (OUT-1.svg, OUT-2.svg, ...). Each is written as the
// output rules of the tools say (a temporary file renamed into place, a link's target written,
// a device or pipe written straight into, "-" standard output). The files are written once the
// whole chart is drawn, so only a failure to write leaves the pages before it written.
#include <string>
#include <vector>

std::vector<std::string> chartFileNames(const std::string& out, bool onePerPage, std::size_t pages);

struct ChartFileWrite {
    std::string name;
    std::string bytes;
};

// Throws std::runtime_error naming the file that failed. True when a file went to standard
// output.
bool writeChartFiles(const std::vector<ChartFileWrite>& files);
