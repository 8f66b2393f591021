// gedcom2paf on a generated file of 100,000 people, larger than a PAF database holds: the part
// around one person built, and the file refused as too large, each against the floor of
// reading the file's lines once. The peak memory of the gedcom2paf command doing the same is
// reported beside them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/large_database.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/gedcom_source.h"
#include "tools/gedcom2paf/large_family.h"
#include "tools/gedcom2paf/line_cursor.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int FILE_PEOPLE = 100000;
constexpr int KEPT_PEOPLE = 1600;
constexpr const char* AROUND = "I1";
constexpr double KILOBYTES_PER_MEGABYTE = 1024;
constexpr const char* TIME_PROGRAM = "/usr/bin/time";

const fs::path& gedcomFile() {
    static const fs::path path = [] {
        fs::path file = benchDirectory("kinscope-bench-gedcom") / "large.ged";
        std::ofstream(file, std::ios::binary) << largeFamilyGedcom(FILE_PEOPLE);
        return file;
    }();
    return path;
}

fs::path outputDirectory() {
    return benchDirectory("kinscope-bench-gedcom") / "paf";
}

// The peak resident memory of the gedcom2paf command run with these arguments, in megabytes, as
// time(1) reports it: a process started straight from this one would begin with all of this
// one's memory counted as its own.
double commandPeakMegabytes(const std::vector<std::string>& commandArguments) {
    const std::string report = (benchDirectory("kinscope-bench-gedcom") / "peak.txt").string();
    std::vector<std::string> arguments = {
        TIME_PROGRAM, "-f", "%M", "-o", report, std::string(KINSCOPE_BINARY_DIR) + "/gedcom2paf"};
    arguments.insert(arguments.end(), commandArguments.begin(), commandArguments.end());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, TIME_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error(std::string("cannot run ") + TIME_PROGRAM);
    int status = 0;
    waitpid(child, &status, 0);
    // The figure is the last word: a command that fails is said to have failed before it.
    std::ifstream in(report);
    std::string word, last;
    while (in >> word) last = word;
    return std::stod(last.empty() ? "0" : last) / KILOBYTES_PER_MEGABYTE;
}

void peakMemory(benchmark::State& state, const std::vector<std::string>& arguments) {
    static std::map<std::string, double> measured;
    std::string key;
    for (const std::string& a : arguments) key += a + " ";
    if (access(TIME_PROGRAM, X_OK) != 0) {
        state.SetLabel("peak memory not measured: sudo apt-get install time");
        return;
    }
    if (!measured.contains(key)) measured[key] = commandPeakMegabytes(arguments);
    state.counters["peak_memory_MB"] = measured[key];
}

// The floor: the file read from disk and stepped through a line at a time, nothing parsed.
void BM_GedcomLinesFloor(benchmark::State& state) {
    for (auto _ : state) {
        FileSource source(gedcomFile().string());
        SourceLines lines(source);
        std::size_t count = 0;
        for (std::string_view line; lines.next(line);) count += line.size();
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_GedcomLinesFloor)->Unit(benchmark::kMillisecond);

void BM_GedcomKeepAround(benchmark::State& state) {
    BuildOptions options;
    options.force = true;
    options.keep = KEPT_PEOPLE;
    options.around = AROUND;
    for (auto _ : state) {
        FileSource source(gedcomFile().string());
        const BuildReport report = buildPafDatabase(source, outputDirectory(), options);
        if (!report.built) state.SkipWithError(report.error.c_str());
    }
    peakMemory(state, {"--force", "--keep", std::to_string(KEPT_PEOPLE), "--around", AROUND,
                       gedcomFile().string(), outputDirectory().string()});
}
BENCHMARK(BM_GedcomKeepAround)->Unit(benchmark::kMillisecond);

void BM_GedcomTooLarge(benchmark::State& state) {
    const fs::path dir = benchDirectory("kinscope-bench-gedcom") / "refused";
    for (auto _ : state) {
        FileSource source(gedcomFile().string());
        const BuildReport report = buildPafDatabase(source, dir, {});
        if (report.built) state.SkipWithError("a file too large was built");
    }
    peakMemory(state, {gedcomFile().string(), dir.string()});
}
BENCHMARK(BM_GedcomTooLarge)->Unit(benchmark::kMillisecond);

}  // namespace
