// kinscope-chart: pedigree and descendant charts of a PAF database as PDF, SVG or PNG.
#include <iostream>
#include <string>
#include <vector>

#include "tools/kinscope_chart/chart_options.h"
#include "tools/kinscope_chart/chart_run.h"

namespace {
constexpr int USAGE_STATUS = 2;
}  // namespace

int main(int argc, char** argv) {
    const ChartCommand command = parseChartCommand(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
        case ChartCommand::Action::Help:
            std::cout << CHART_USAGE;
            return 0;
        case ChartCommand::Action::Version:
            std::cout << "kinscope-chart " << KINSCOPE_VERSION << "\n";
            return 0;
        case ChartCommand::Action::Refuse:
            std::cerr << "kinscope-chart: " << command.problem << "\n\n" << CHART_USAGE;
            return USAGE_STATUS;
        case ChartCommand::Action::Draw:
            break;
    }
    return runChart(command.request, std::cout, std::cerr);
}
