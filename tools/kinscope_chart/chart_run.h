#pragma once
// One run of kinscope-chart: the database opened and read, the chart laid out, drawn and
// written. Messages for the user go to the streams given.
#include <iosfwd>

#include "tools/kinscope_chart/chart_options.h"

inline constexpr int CHART_FAILURE_STATUS = 1;

// 0 when the chart was written, else CHART_FAILURE_STATUS after a message on errors.
int runChart(const ChartRequest& request, std::ostream& messages, std::ostream& errors);
