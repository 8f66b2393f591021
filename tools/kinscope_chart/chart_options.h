#pragma once
// The command line of kinscope-chart.
#include <string>
#include <vector>

#include "tools/kinscope_chart/page_format.h"

enum class ChartKind { Ancestors, Descendants };
enum class ChartFormat { Pdf, Svg, Png };

inline constexpr int DEFAULT_ANCESTOR_GENERATIONS = 5;
inline constexpr int DEFAULT_DESCENDANT_GENERATIONS = 4;

struct ChartRequest {
    ChartKind kind = ChartKind::Ancestors;
    int generations = DEFAULT_ANCESTOR_GENERATIONS;
    Paper paper = Paper::A4;
    bool landscape = false;
    bool titleGiven = false;
    std::string title;  // drawable UTF-8
    std::string database;
    int rin = 0;
    std::string out;
    ChartFormat format = ChartFormat::Pdf;
};

struct ChartCommand {
    enum class Action { Draw, Help, Version, Refuse };
    Action action = Action::Draw;
    ChartRequest request;
    std::string problem;  // for Refuse
};

extern const char* const CHART_USAGE;

ChartCommand parseChartCommand(const std::vector<std::string>& arguments);
