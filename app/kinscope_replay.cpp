// kinscope-replay SCRIPT: runs KINSCOPE headless in the current directory, with keys from a
// script, and prints the screen (at the end, and at every "show" step) as UTF-8 text.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "frame/command_line.h"
#include "frame/program.h"
#include "frame/start_files.h"
#include "frame/top_level.h"
#include "platform/cp437.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/screen_text.h"
#include "platform/system_clock.h"

namespace {
constexpr int FAILURE_STATUS = 1;
constexpr std::size_t MAX_OPERANDS = 3;  // SCRIPT DATA_DIR OUTPUT_DIR
constexpr const char* DATE_OPTION = "--date=";
constexpr const char* MEMORY_OPTION = "--memory=";
constexpr const char* USAGE =
    "usage: kinscope-replay [--date=YYYY-MM-DD] [--memory=BYTES] [--utf8] SCRIPT [DATA_DIR "
    "[OUTPUT_DIR]]\n";
constexpr const char* OPTIONS_HELP =
    "       kinscope-replay --help | --version\n"
    "\n"
    "Runs KINSCOPE without a terminal in the current folder, taking its keys from SCRIPT, and\n"
    "prints the screen as UTF-8 text at the end and at every show step.\n"
    "\n"
    "  --date=YYYY-MM-DD  today's date (the host's date otherwise)\n"
    "  --memory=BYTES     the free-memory figure\n"
    "  --utf8             write KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN in UTF-8 with LF\n"
    "  DATA_DIR           the folder of the PAF files for this run\n"
    "  OUTPUT_DIR         the folder of KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN for this run\n"
    "  --help, --version  this text, the version\n";

// Not derived from std::exception, so only a handler that names it catches it. The text gains its
// line number in readScript and the script's path in main.
struct ScriptError {
    std::string message;
};

void printScreen(const Screen& screen) {
    std::string text = screenText(screen);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Flushed at once so that the screen comes out before any error message written to stderr
    // after it.
    std::fflush(stdout);
}

// Turns a key name into the string the keyboard delivers, or nothing when the name is unknown. A
// single character is tried first, so "f" is the letter and "f5" the function key. F11 and F12
// stand in the table because the F1 to F10 codes are computed as one consecutive run.
std::optional<std::string> namedKey(std::string name) {
    static const std::map<std::string, std::string> NAMES = {
        {"enter", "\r"},
        {"esc", "\x1B"},
        {"tab", "\t"},
        {"backspace", "\b"},
        {"space", " "},
        {"up", extendedKey(scan::UP)},
        {"down", extendedKey(scan::DOWN)},
        {"left", extendedKey(scan::LEFT)},
        {"right", extendedKey(scan::RIGHT)},
        {"home", extendedKey(scan::HOME)},
        {"end", extendedKey(scan::END)},
        {"pgup", extendedKey(scan::PAGE_UP)},
        {"pgdn", extendedKey(scan::PAGE_DOWN)},
        {"insert", extendedKey(scan::INSERT)},
        {"delete", extendedKey(scan::DELETE)},
        {"f11", extendedKey(scan::F11)},
        {"f12", extendedKey(scan::F12)},
    };
    std::size_t used = 0;
    std::optional<char32_t> character = decodeUtf8(name, used);
    if (character && used == name.size()) {  // one character stands for itself
        std::optional<unsigned char> byte = cp437FromUnicode(*character);
        // A character that code page 437 lacks has no key, and the caller reports it as unknown.
        if (!byte) return std::nullopt;
        return std::string(1, static_cast<char>(*byte));
    }
    // Lowered only after the single-character test: "A" and "a" stay different keys, while "Enter"
    // and "ENTER" are the same one.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = NAMES.find(name); it != NAMES.end()) return it->second;
    if (name.size() >= 2 && name[0] == 'f') {
        int number = std::atoi(name.c_str() + 1);
        // Building the name again from the number refuses loose spellings: atoi reads 1 from "f01"
        // and 5 from "f5x", but neither equals "f1" or "f5". For "f5" the code is F1 + 4.
        if (number >= 1 && number <= 10 && name == "f" + std::to_string(number))
            return extendedKey(static_cast<unsigned char>(scan::F1 + number - 1));
    }
    return std::nullopt;
}

int byteValue(const std::string& text) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, because strtol then leaves end on the closing NUL just as a
    // full parse does. "12x" stops at the x, and a figure too large for a long is clamped and so
    // fails the upper limit.
    if (text.empty() || *end != '\0' || value < 0 || value > 255)
        throw ScriptError{"not a number 0-255: " + text};
    return static_cast<int>(value);
}

// Keys from the script; a "show" step prints the screen when the program asks for the key
// that follows it.
class ReplayKeyboard : public Keyboard {
  public:
    explicit ReplayKeyboard(const Screen& screen) : screen_(screen) {}
    void push(std::string key) {
        keys_.push(std::move(key));
        ++queued_;
    }
    void pushText(const std::string& cp437) {
        keys_.pushText(cp437);
        // Counts one key per byte, so the text must already be in code page 437. In UTF-8 an
        // accented letter would count as two and shift the later shows.
        queued_ += cp437.size();
    }
    // Files the show under the number of keys queued before it. After "text AB", which queues A, B
    // and Enter, a show gets position 3 and prints when the program asks for the fourth key.
    void markShow(std::string label) { shows_.emplace(queued_, std::move(label)); }

    std::string readKey() override {
        // Comes before the read, so the screen is printed as it stands while the program waits. If
        // the read throws because the keys have run out, the shows are already out and consumed_
        // is unchanged.
        showDue();
        std::string key = keys_.readKey();
        ++consumed_;
        return key;
    }
    // Prints the shows that stand before the next key.
    void showDue() {
        // Erasing as it goes prints each show once, so main can call this again after the run
        // without repeating any.
        for (auto it = shows_.find(consumed_); it != shows_.end() && it->first == consumed_;
             it = shows_.erase(it)) {
            if (!it->second.empty()) std::printf("== %s ==\n", it->second.c_str());
            printScreen(screen_);
            shownAt_ = consumed_;
        }
    }
    // A show after the last key read has printed the final screen already.
    bool shownAtEnd() const { return shownAt_ == consumed_; }

  private:
    const Screen& screen_;
    ScriptedKeyboard keys_;
    // A multimap, so several shows in a row keep their own labels at the same position.
    std::multimap<std::size_t, std::string> shows_;
    // Both counts number the same keys: queued_ grows while the script is read, consumed_ while
    // the program runs.
    std::size_t queued_ = 0;
    std::size_t consumed_ = 0;
    std::optional<std::size_t> shownAt_;
};

// Queues the whole script before the program starts, so a mistake on the last line is reported
// before any key is played.
void readScript(std::istream& in, ReplayKeyboard& keyboard) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Lets a script with CR LF line ends read the same as one with LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t start = line.find_first_not_of(" \t");
        // A # starts a comment only as the first character after the indent; "text #5" types it.
        if (start == std::string::npos || line[start] == '#') continue;
        std::size_t split = line.find(' ', start);
        std::string step = line.substr(start, split == std::string::npos ? split : split - start);
        // Only the one space after the step is dropped. Further spaces belong to the text, so
        // "keys" followed by two spaces and A queues a space and A.
        std::string rest = split == std::string::npos ? "" : line.substr(split + 1);
        try {
            if (step == "text" || step == "keys") {
                keyboard.pushText(utf8ToCp437(rest));
                // The only difference between the two steps: "text 12" queues 1, 2 and Enter,
                // "keys 12" just 1 and 2.
                if (step == "text") keyboard.push("\r");
            } else if (step == "key") {
                std::istringstream names(rest);
                std::string name;
                int count = 0;
                // One line may name several keys, as in "key down down enter", queued from left to
                // right.
                while (names >> name) {
                    std::optional<std::string> key = namedKey(name);
                    if (!key) throw ScriptError{"unknown key: " + name};
                    keyboard.push(*key);
                    ++count;
                }
                if (count == 0) throw ScriptError{"key needs a key name"};
            } else if (step == "byte") {
                keyboard.push(std::string(1, static_cast<char>(byteValue(rest))));
            } else if (step == "ext") {
                keyboard.push(extendedKey(static_cast<unsigned char>(byteValue(rest))));
            } else if (step == "show") {
                keyboard.markShow(rest);
            } else {
                throw ScriptError{"unknown step: " + step};
            }
        } catch (const ScriptError& error) {
            // Thrown out of the loop, so reading stops at the first bad line and the number is
            // added once.
            throw ScriptError{"line " + std::to_string(number) + ": " + error.message};
        }
    }
}

std::optional<CalendarDate> parseDate(const std::string& text) {
    CalendarDate date;
    char dash1 = 0, dash2 = 0;
    std::istringstream in(text);
    // The stream takes the numbers and the separators in turn, so each dash is read as a character
    // and not as a minus sign. "2024-13-01" parses but fails the month limit; "2024-1-1" fails on
    // its length.
    if (text.size() != 10 || !(in >> date.year >> dash1 >> date.month >> dash2 >> date.day) ||
        dash1 != '-' || dash2 != '-' || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 31)
        return std::nullopt;
    return date;
}

}  // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    std::optional<CalendarDate> date;
    long freeMemory = FREE_MEMORY_BYTES;
    auto replayOption = [&](const std::string& option, std::string& problem) {
        if (option.starts_with(DATE_OPTION)) {
            date = parseDate(option.substr(std::strlen(DATE_OPTION)));
            if (!date) problem = "bad date " + option;
            return true;
        }
        if (option.starts_with(MEMORY_OPTION)) {
            const char* figure = option.c_str() + std::strlen(MEMORY_OPTION);
            char* end = nullptr;
            freeMemory = std::strtol(figure, &end, 10);
            if (end == figure || *end != '\0' || freeMemory < 0) problem = "bad memory figure";
            return true;
        }
        return false;
    };
    std::error_code noDirectory;
    const std::string current = std::filesystem::current_path(noDirectory).string();
    const DataFolders folders = hostDataFolders(current);
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                              MAX_OPERANDS, replayOption);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::printf("%s%s\n%s", USAGE, OPTIONS_HELP, dataFilesHelp(folders).c_str());
            return 0;
        case CommandLine::Action::Version:
            std::fputs(versionText("kinscope-replay").c_str(), stdout);
            return 0;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "kinscope-replay: %s\n%s", line.problem.c_str(), USAGE);
            return USAGE_STATUS;
        case CommandLine::Action::Run:
            break;
    }
    if (line.operands.empty()) {
        std::fputs(USAGE, stderr);
        return USAGE_STATUS;
    }
    const char* scriptPath = line.operands.front().c_str();
    Screen screen;
    ReplayKeyboard keyboard(screen);
    std::ifstream script(scriptPath);
    if (!script) {
        std::fprintf(stderr, "kinscope-replay: cannot read %s\n", scriptPath);
        return USAGE_STATUS;
    }
    try {
        readScript(script, keyboard);
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "kinscope-replay: %s: %s\n", scriptPath, error.message.c_str());
        return USAGE_STATUS;
    }
    RunOptions options;
    if (const std::string refused = applyFolderOperands(options, line, 1); !refused.empty()) {
        std::fprintf(stderr, "kinscope-replay: %s\n", refused.c_str());
        return USAGE_STATUS;
    }
    std::string problem;
    if (!placeDataFiles(options, folders, problem)) {
        std::fprintf(stderr, "kinscope-replay: %s\n", problem.c_str());
        return FAILURE_STATUS;
    }

    CountingBell bell;
    FixedClock clock(date.value_or(hostToday()));
    MemoryBudget memory(freeMemory);
    HostFileSystem files(current);
    const Program* running = nullptr;
    SpoolPrinter printer(
        files, [&running] { return running->settings.outputPath; },
        options.utf8 ? ReportEncoding::Utf8 : ReportEncoding::Cp437);
    Program program(Platform{screen, keyboard, bell, clock, memory, files, printer});
    program.options = options;
    running = &program;
    int status = 0;
    try {
        status = runProgram(program);
    } catch (const KeyScriptEnded&) {
        status = 0;
    } catch (const FatalError& error) {
        printScreen(screen);
        std::fprintf(stderr, "%s\n", fatalReport(error).c_str());
        return FAILURE_STATUS;
    } catch (const std::exception& error) {
        printScreen(screen);
        std::fprintf(stderr, "KINSCOPE: %s\n", error.what());
        return FAILURE_STATUS;
    }
    keyboard.showDue();
    if (!keyboard.shownAtEnd()) printScreen(screen);
    return status;
}
