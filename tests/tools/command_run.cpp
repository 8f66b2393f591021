#include "tests/tools/command_run.h"

#include <regex>
#include <sstream>

#include "tests/app/tmux_session.h"

namespace {
constexpr const char* STATUS_MARK = "status=";
}  // namespace

CommandRun runProgramIn(const TempDir& folder, const std::string& program,
                        const std::string& arguments) {
    const std::string out = runIn(folder, shellQuote(binaryPath(program)) + " " + arguments +
                                              " 2>&1; echo \"" + STATUS_MARK + "$?\"");
    CommandRun result;
    const std::size_t at = out.rfind(STATUS_MARK);
    result.status = std::stoi(out.substr(at + std::string(STATUS_MARK).size()));
    result.output = out.substr(0, at);
    return result;
}

std::string runIn(const TempDir& folder, const std::string& command) {
    return runCommand("cd " + shellQuote(folder.str()) + " && " + command + " 2>&1");
}

int pdfPageCount(const TempDir& folder, const std::string& pdf) {
    std::smatch m;
    const std::string info = runIn(folder, "pdfinfo " + pdf);
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

std::string words(const std::string& text) {
    std::istringstream in(text);
    std::string word, all;
    while (in >> word) all += (all.empty() ? "" : " ") + word;
    return all;
}
