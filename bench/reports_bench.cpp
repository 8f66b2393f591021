// The family reports on the 1600-person database, from the report's first question to its
// last pause: a 14-generation Ahnentafel of the individual with the most ancestors, and the
// children and grandchildren of the individual with the most descendants in two generations.
// The screen pager stops are answered with Enter; printer and KINSCOPE.OUT are off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/control.h"
#include "frame/program.h"
#include "paf/database.h"
#include "reports/family_reports.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/large_family.h"

namespace {

namespace fs = std::filesystem;

constexpr int AHNENTAFEL_GENERATIONS = 14;
constexpr int ENTER_KEYS = 2000;  // more than the pager stops of either report

fs::path benchDirectory(const char* name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::create_directories(dir);
    return dir;
}

fs::path largeDatabase() {
    const fs::path dir = benchDirectory("kinscope-bench-reports-data");
    if (!fs::exists(dir / INDIVIDUAL_FILE_NAME)) {
        BuildOptions options;
        options.force = true;
        const BuildReport report =
            buildPafDatabase(largeFamilyGedcom(LARGE_FAMILY_SIZE), dir, options);
        if (!report.built) throw std::runtime_error("cannot build " + dir.string());
    }
    return dir;
}

// The working directory with the supplied KINSCOPE.CFN, whose texts the reports show.
fs::path workDirectory() {
    const fs::path dir = benchDirectory("kinscope-bench-reports-work");
    fs::copy_file(fs::path(KINSCOPE_BINARY_DIR) / "data" / "KINSCOPE.CFN", dir / "KINSCOPE.CFN",
                  fs::copy_options::overwrite_existing);
    return dir;
}

// A fresh program on quiet stand-ins over the large database.
struct ReportBench {
    explicit ReportBench(const fs::path& work) : files(work.string()) {
        p.settings.dataPath = largeDatabase().string() + "/";
        openDatabase(p);
    }
    ScriptedKeyboard keyboard;
    Screen screen;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    HostFileSystem files;
    CapturePrinter printer;
    Program p{Platform{screen, keyboard, bell, clock, memory, files, printer}};
};

int ancestorCount(Program& p, int rin, int generations) {
    std::vector<int> line{rin};
    int count = 0;
    for (int g = 0; g < generations && !line.empty(); ++g) {
        std::vector<int> parents;
        for (int person : line) {
            ++count;
            readIndividual(p, person);
            const int mrin = p.db.individual.parentsMrin;
            if (mrin <= 0) continue;
            readMarriage(p, mrin);
            for (int parent : {p.db.marriage.husbandRin, p.db.marriage.wifeRin}) {
                if (parent >= 1 && parent <= p.db.individualCount) parents.push_back(parent);
            }
        }
        line = parents;
    }
    return count;
}

int descendantCount(Program& p, int rin) {
    int count = 0;
    std::vector<int> line{rin};
    for (int g = 0; g < 2; ++g) {
        std::vector<int> children;
        for (int person : line) {
            readIndividual(p, person);
            const char sex = p.db.individual.sex;
            for (int mrin = p.db.individual.ownMrin, families = 0; mrin > 0 && families < 10;
                 ++families) {
                readMarriage(p, mrin);
                const MarriageRecord family = p.db.marriage;
                for (int child = family.firstChildRin, k = 0;
                     child >= 1 && child <= p.db.individualCount && k < 20; ++k) {
                    children.push_back(child);
                    readIndividual(p, child);
                    child = p.db.individual.nextSiblingRin;
                }
                mrin = sex == 'M' ? family.husbandNextMrin : family.wifeNextMrin;
            }
        }
        count += static_cast<int>(children.size());
        line = children;
    }
    return count;
}

// The RIN with the highest score.
template <typename Score>
int bestSubject(Score score) {
    ReportBench b(workDirectory());
    int best = 1, bestScore = -1;
    for (int rin = 1; rin <= b.p.db.individualCount; ++rin) {
        const int s = score(b.p, rin);
        if (s > bestScore) {
            best = rin;
            bestScore = s;
        }
    }
    return best;
}

void typeLine(ScriptedKeyboard& keys, const std::string& text) {
    keys.pushText(text);
    keys.push("\r");
}

void runReport(benchmark::State& state, void (*report)(Program&),
               const std::vector<std::string>& leadingAnswers, int rin) {
    const fs::path work = workDirectory();
    long records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<ReportBench>(work);
        for (const std::string& answer : leadingAnswers) typeLine(b->keyboard, answer);
        b->keyboard.push("1");
        typeLine(b->keyboard, std::to_string(rin));
        b->keyboard.push("Y");
        for (int k = 0; k < ENTER_KEYS; ++k) b->keyboard.push("\r");
        state.ResumeTiming();
        try {
            report(b->p);
        } catch (const ReturnToTopMenu&) {
        }
        records = b->p.out.recordCount;
    }
    state.counters["persons"] = static_cast<double>(records);
}

void BM_Ahnentafel14Generations(benchmark::State& state) {
    static const int rin =
        bestSubject([](Program& p, int r) { return ancestorCount(p, r, AHNENTAFEL_GENERATIONS); });
    // The one-time notice's key arrives as an empty line: Enter.
    runReport(state, runAhnentafel, {"", std::to_string(AHNENTAFEL_GENERATIONS)}, rin);
}
BENCHMARK(BM_Ahnentafel14Generations)->Unit(benchmark::kMillisecond);

void BM_ChildrenAndGrandchildren(benchmark::State& state) {
    static const int rin = bestSubject(descendantCount);
    runReport(state, runChildrenReport, {}, rin);
}
BENCHMARK(BM_ChildrenAndGrandchildren)->Unit(benchmark::kMillisecond);

}  // namespace
