// KINSCOPE on the real terminal, in the directory it was started from.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "frame/command_line.h"
#include "frame/program.h"
#include "frame/start_files.h"
#include "frame/top_level.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/screen_text.h"
#include "platform/system_clock.h"
#include "platform/terminal/ncurses_terminal.h"
#include "platform/terminal/terminal_check.h"

namespace {
constexpr int FAILURE_STATUS = 1;
constexpr std::size_t MAX_FOLDERS = 2;
constexpr const char* USAGE = "usage: kinscope [--utf8] [DATA_DIR [OUTPUT_DIR]]\n";
constexpr const char* OPTIONS_HELP =
    "       kinscope --help | --version\n"
    "\n"
    "  DATA_DIR     the folder of the PAF files (INDIV2.DAT ...) for this run\n"
    "  OUTPUT_DIR   the folder of KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN for this run\n"
    "  --utf8       write KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN in UTF-8 with LF line ends\n"
    "               (code page 437 with CR LF otherwise)\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "Folders not named here are those kept in KINSCOPE.CFN.\n";
}  // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    std::error_code noDirectory;
    const std::string current = std::filesystem::current_path(noDirectory).string();
    const DataFolders folders = hostDataFolders(current);
    const CommandLine line =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), MAX_FOLDERS);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::printf("%s%s\n%s", USAGE, OPTIONS_HELP, dataFilesHelp(folders).c_str());
            return 0;
        case CommandLine::Action::Version:
            std::fputs(versionText("kinscope").c_str(), stdout);
            return 0;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "kinscope: %s\n%s", line.problem.c_str(), USAGE);
            return USAGE_STATUS;
        case CommandLine::Action::Run:
            break;
    }
    RunOptions options;
    if (const std::string refused = applyFolderOperands(options, line); !refused.empty()) {
        std::fprintf(stderr, "kinscope: %s\n", refused.c_str());
        return USAGE_STATUS;
    }
    // Refused before anything is drawn or any file is touched.
    if (const std::string refusal = terminalRefusal(); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return FAILURE_STATUS;
    }
    std::string problem;
    if (!placeDataFiles(options, folders, problem)) {
        std::fprintf(stderr, "kinscope: %s\n", problem.c_str());
        return FAILURE_STATUS;
    }

    Screen screen;
    std::optional<NcursesTerminal> terminal;
    try {
        terminal.emplace(screen);
        SystemClock clock(*terminal, screen);
        MemoryBudget memory;
        HostFileSystem files(current);
        const Program* running = nullptr;
        SpoolPrinter printer(
            files, [&running] { return running->settings.outputPath; },
            options.utf8 ? ReportEncoding::Utf8 : ReportEncoding::Cp437);
        Program program(Platform{screen, *terminal, *terminal, clock, memory, files, printer});
        program.options = options;
        running = &program;
        int status = runProgram(program);
        // The last screen (the goodbye lines) stays in the terminal, as it did on the PC.
        terminal->restoreAndLeave(screenText(screen, BlankRows::DropTrailing));
        return status;
    } catch (const FatalError& error) {
        if (terminal) terminal->restore();
        std::fprintf(stderr, "%s\n", fatalReport(error).c_str());
    } catch (const std::exception& error) {
        if (terminal) terminal->restore();
        std::fprintf(stderr, "KINSCOPE: %s\n", error.what());
    }
    return FAILURE_STATUS;
}
