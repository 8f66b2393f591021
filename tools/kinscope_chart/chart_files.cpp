#include "tools/kinscope_chart/chart_files.h"

#include "platform/output_target.h"

namespace {
constexpr std::size_t ENDING_LENGTH = 4;  // ".pdf", ".svg", ".png"
}  // namespace

std::vector<std::string> chartFileNames(const std::string& out, bool onePerPage,
                                        std::size_t pages) {
    if (!onePerPage || pages == 1) return {out};
    const std::string stem = out.substr(0, out.size() - ENDING_LENGTH);
    const std::string ending = out.substr(out.size() - ENDING_LENGTH);
    std::vector<std::string> names;
    for (std::size_t page = 1; page <= pages; ++page) {
        names.push_back(stem + "-" + std::to_string(page) + ending);
    }
    return names;
}

bool writeChartFiles(const std::vector<ChartFileWrite>& files) {
    bool toStandardOutput = false;
    for (const ChartFileWrite& file : files) {
        OutputTarget target(file.name, ExistingFile::Replace);
        target.write(file.bytes);
        target.commit();
        toStandardOutput = toStandardOutput || target.sharesStandardOutput();
    }
    return toStandardOutput;
}
