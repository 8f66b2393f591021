// KINSCOPE on the real terminal, in the directory it was started from.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "core/program.h"
#include "frame/top_level.h"
#include "platform/fatal.h"
#include "platform/screen_text.h"
#include "platform/system_clock.h"
#include "platform/terminal/ncurses_terminal.h"

namespace {
constexpr int FAILURE_STATUS = 1;
}

int main() {
    Screen screen;
    std::optional<NcursesTerminal> terminal;
    try {
        terminal.emplace(screen);
        SystemClock clock(*terminal, screen);
        MemoryBudget memory;
        std::error_code noDirectory;
        HostFileSystem files(std::filesystem::current_path(noDirectory).string());
        const Program* running = nullptr;
        SpoolPrinter printer(files, [&running] { return running->settings.outputPath; });
        Program program(Platform{screen, *terminal, *terminal, clock, memory, files, printer});
        running = &program;
        int status = runProgram(program);
        terminal->restore();
        // The last screen (the goodbye lines) stays in the terminal, as it did on the PC.
        std::fputs(screenText(screen, BlankRows::DropTrailing).c_str(), stdout);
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
