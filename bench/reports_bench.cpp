// The family reports on the 1600-person database, run through the whole program as the
// headless runner runs it: a key script takes the program through the welcome screens to the
// top menu, and the clock runs from the top menu's reading of the report's key to its reading
// of the next key after the report's last pause. Printer and KINSCOPE.OUT are off, so the
// screen pager stops every 21 lines; each stop is answered with Enter. One Ahnentafel runs
// again with KINSCOPE.OUT on, against the same report with every output off.
//
// Against each report stands the raw read of the same records: the individual and marriage
// records the report's walk reaches, read without decoding a date, a name or a place. The
// counters give the persons listed and, for the Ahnentafel, the generations holding ancestors.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/large_database.h"
#include "core/configuration.h"
#include "frame/database_open.h"
#include "frame/program.h"
#include "frame/top_level.h"
#include "paf/database.h"

namespace {

namespace fs = std::filesystem;

constexpr int AHNENTAFEL_GENERATIONS = 14;
constexpr int LAST_AHNENTAFEL_NUMBER = 9999;  // 2^14 - 1, lowered as the report lowers it
constexpr int FAMILY_LIMIT = 10;              // the children report's tables
constexpr int CHILD_LIMIT = 20;
constexpr const char* ENTER = "\r";
constexpr const char* WORK_DIRECTORY = "kinscope-bench-reports-work";

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

fs::path largeDatabase() {
    return builtLargeDatabase("kinscope-bench-reports-data");
}

// The working directory: the supplied KINSCOPE.CFN with the large database as data path and
// the directory itself as output path, and the supplied KINSCOPE.HLP.
fs::path workDirectory() {
    fs::path dir = benchDirectory(WORK_DIRECTORY);
    const fs::path supplied = fs::path(KINSCOPE_BINARY_DIR) / "data";
    std::string cfn = fileBytes(supplied / CFN_FILE_NAME);
    const std::string settings = configurationRecord(largeDatabase().string() + "/") +
                                 configurationRecord(dir.string() + "/") +
                                 configurationRecord(" 14, 0, 2");
    std::ofstream(dir / CFN_FILE_NAME, std::ios::binary)
        << cfn.replace(0, settings.size(), settings);
    fs::copy_file(supplied / "KINSCOPE.HLP", dir / "KINSCOPE.HLP",
                  fs::copy_options::overwrite_existing);
    return dir;
}

// The welcome screens and the confirmation of the two paths: the top menu follows.
const std::vector<std::string> TO_TOP_MENU = {" ", " ", "Y"};

// Keys from a script. With a benchmark state it starts the clock when the key at startAt is
// read and stops it when the script has no key left. Without one (the trial run) it answers
// Enter for as long as a report runs, and counts those answers.
class ReportKeyboard : public Keyboard {
  public:
    ReportKeyboard(std::vector<std::string> keys, std::size_t startAt, benchmark::State* state)
        : keys_(std::move(keys)), startAt_(startAt), state_(state) {}
    void watch(const Program& p) { program_ = &p; }
    std::size_t entersAdded() const { return entersAdded_; }
    // The persons of the report: the top menu clears the count after the report.
    int personsOutput() const { return personsOutput_; }

    std::string readKey() override {
        if (program_->out.recordCount > personsOutput_) personsOutput_ = program_->out.recordCount;
        if (state_ != nullptr && consumed_ == startAt_) state_->ResumeTiming();
        if (consumed_ == keys_.size()) {
            if (state_ != nullptr) state_->PauseTiming();
            if (state_ != nullptr || program_->out.reportKind == ReportKind::None)
                throw KeyScriptEnded();
            ++entersAdded_;
            return ENTER;
        }
        return keys_[consumed_++];
    }

  private:
    std::vector<std::string> keys_;
    std::size_t startAt_;
    benchmark::State* state_;
    const Program* program_ = nullptr;
    std::size_t consumed_ = 0;
    std::size_t entersAdded_ = 0;
    int personsOutput_ = 0;
};

// A fresh program on quiet stand-ins in the working directory.
struct ReportRun {
    ReportRun(std::vector<std::string> keys, std::size_t startAt, benchmark::State* state)
        : keyboard(std::move(keys), startAt, state), files(workDirectory().string()) {
        keyboard.watch(p);
    }
    // Runs the program until the script ends; true when it got that far.
    bool run() {
        try {
            runProgram(p);
        } catch (const KeyScriptEnded&) {
            return true;
        }
        return false;
    }
    ReportKeyboard keyboard;
    Screen screen;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    HostFileSystem files;
    CapturePrinter printer;
    Program p{Platform{screen, keyboard, bell, clock, memory, files, printer}};
};

// The large database opened on its own, for the raw reads and the choice of subjects.
struct RawDatabase {
    RawDatabase() : files(workDirectory().string()) {
        p.settings.dataPath = largeDatabase().string() + "/";
        openDatabaseOrQuit(p);
    }
    ScriptedKeyboard keyboard;
    Screen screen;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    HostFileSystem files;
    CapturePrinter printer;
    Program p{Platform{screen, keyboard, bell, clock, memory, files, printer}};
    std::array<int, LAST_AHNENTAFEL_NUMBER + 1> ancestorRins{};  // the Ahnentafel's table
};

bool isRin(const Program& p, int rin) {
    return rin >= 1 && rin <= p.db.individualCount;
}

// The Ahnentafel's walk over numbers 1..9999: one individual read per listed ancestor and one
// marriage read for each one with known parents. Returns the ancestors listed.
int rawAncestorWalk(RawDatabase& raw, int rin) {
    Program& p = raw.p;
    std::array<int, LAST_AHNENTAFEL_NUMBER + 1>& rins = raw.ancestorRins;
    rins.fill(0);
    rins[1] = rin;
    int listed = 0;
    for (int n = 1; n <= LAST_AHNENTAFEL_NUMBER; ++n) {
        if (!isRin(p, rins[n])) continue;
        readIndividual(p.db, rins[n]);
        ++listed;
        const int mrin = p.db.individual.parentsMrin;
        if (mrin == 0 || 2 * n > LAST_AHNENTAFEL_NUMBER) continue;
        readMarriage(p.db, mrin);
        rins[2 * n] = p.db.marriage.husbandRin;
        if (2 * n + 1 <= LAST_AHNENTAFEL_NUMBER) rins[2 * n + 1] = p.db.marriage.wifeRin;
    }
    return listed;
}

// The generations that hold at least one ancestor within the Ahnentafel's numbers.
int generationsReached(Program& p, int rin) {
    std::vector<int> line{rin};
    int generations = 0;
    for (int first = 1; !line.empty() && first <= LAST_AHNENTAFEL_NUMBER; first *= 2) {
        ++generations;
        std::vector<int> parents;
        for (int person : line) {
            readIndividual(p.db, person);
            const int mrin = p.db.individual.parentsMrin;
            if (mrin == 0) continue;
            readMarriage(p.db, mrin);
            for (int parent : {p.db.marriage.husbandRin, p.db.marriage.wifeRin}) {
                if (isRin(p, parent)) parents.push_back(parent);
            }
        }
        line = parents;
    }
    return generations;
}

// The children report's gathering: the subject's families, each spouse, each child and each
// family of each child with its children. Returns the persons: the subject, the spouses, the
// children and the grandchildren.
int rawDescendantWalk(RawDatabase& raw, int rin) {
    Program& p = raw.p;
    int people = 1;
    readIndividual(p.db, rin);
    const bool man = p.db.individual.sex == 'M';
    int mrin = p.db.individual.ownMrin;
    for (int f = 0; f < FAMILY_LIMIT && mrin > 0; ++f) {
        readMarriage(p.db, mrin);
        const MarriageRecord family = p.db.marriage;
        mrin = man ? family.husbandNextMrin : family.wifeNextMrin;
        const int spouse = man ? family.wifeRin : family.husbandRin;
        if (isRin(p, spouse)) {
            readIndividual(p.db, spouse);
            ++people;
        }
        int child = family.firstChildRin;
        for (int c = 0; c < CHILD_LIMIT && isRin(p, child); ++c) {
            readIndividual(p.db, child);
            ++people;
            const IndividualRecord record = p.db.individual;
            child = record.nextSiblingRin;
            int own = record.ownMrin;
            for (int g = 0; g < FAMILY_LIMIT && own > 0; ++g) {
                readMarriage(p.db, own);
                const MarriageRecord childFamily = p.db.marriage;
                own = record.sex == 'M' ? childFamily.husbandNextMrin : childFamily.wifeNextMrin;
                int grandchild = childFamily.firstChildRin;
                for (int k = 0; k < CHILD_LIMIT && isRin(p, grandchild); ++k) {
                    readIndividual(p.db, grandchild);
                    ++people;
                    grandchild = p.db.individual.nextSiblingRin;
                }
                if (record.sex != 'M' && record.sex != 'F') break;
            }
        }
    }
    return people;
}

// The RIN whose walk reaches the most people.
int bestSubject(int (*walk)(RawDatabase&, int)) {
    RawDatabase raw;
    int best = 1, most = -1;
    for (int rin = 1; rin <= raw.p.db.individualCount; ++rin) {
        const int reached = walk(raw, rin);
        if (reached > most) {
            best = rin;
            most = reached;
        }
    }
    return best;
}

int ahnentafelSubject() {
    static const int rin = bestSubject(rawAncestorWalk);
    return rin;
}

int childrenSubject() {
    static const int rin = bestSubject(rawDescendantWalk);
    return rin;
}

void addText(std::vector<std::string>& keys, const std::string& text) {
    for (char c : text) keys.emplace_back(1, c);
    keys.emplace_back(ENTER);
}

// The report's keys from the top menu on: its own answers, the RIN lookup's "I know the RIN",
// the RIN and its confirmation.
std::vector<std::string> reportKeys(const std::string& menuKey,
                                    const std::vector<std::string>& answers, int rin,
                                    const std::vector<std::string>& beforeReport = {}) {
    std::vector<std::string> keys = TO_TOP_MENU;
    keys.insert(keys.end(), beforeReport.begin(), beforeReport.end());
    keys.push_back(menuKey);
    for (const std::string& answer : answers) keys.push_back(answer);
    keys.emplace_back("1");
    addText(keys, std::to_string(rin));
    keys.emplace_back("Y");
    return keys;
}

// The whole key script of a report: a trial run finds how many pager stops and pauses it
// has; each is answered with Enter.
std::vector<std::string> fullScript(std::vector<std::string> keys) {
    ReportRun trial(keys, 0, nullptr);
    if (!trial.run() || trial.keyboard.personsOutput() == 0)
        throw std::runtime_error("the report listed nobody or did not return to the top menu");
    keys.insert(keys.end(), trial.keyboard.entersAdded(), ENTER);
    return keys;
}

// startAt: the index of the report's key in the script.
void runThroughTopMenu(benchmark::State& state, const std::vector<std::string>& script,
                       std::size_t startAt = TO_TOP_MENU.size()) {
    long persons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<ReportRun>(script, startAt, &state);
        // The keyboard starts the clock at the report's key and stops it after the report.
        if (!run->run()) {
            state.SkipWithError("the report did not return to the top menu");
            break;
        }
        persons = run->keyboard.personsOutput();
        run.reset();
        fs::remove(benchDirectory(WORK_DIRECTORY) /
                   "KINSCOPE.OUT");  // each round appends to an empty file
        state.ResumeTiming();
    }
    state.counters["persons"] = static_cast<double>(persons);
}

// The one-time notice goes on with any key; then the generation count.
std::vector<std::string> ahnentafelAnswers() {
    std::vector<std::string> answers{ENTER};
    for (char c : std::to_string(AHNENTAFEL_GENERATIONS)) answers.emplace_back(1, c);
    answers.emplace_back(ENTER);
    return answers;
}

void BM_Ahnentafel14Generations(benchmark::State& state) {
    static const std::vector<std::string> script =
        fullScript(reportKeys("1", ahnentafelAnswers(), ahnentafelSubject()));
    runThroughTopMenu(state, script);
    RawDatabase raw;
    state.counters["generations"] = generationsReached(raw.p, ahnentafelSubject());
}
BENCHMARK(BM_Ahnentafel14Generations)->Unit(benchmark::kMillisecond);

// The same report with KINSCOPE.OUT on (switched on in the output options before it): every
// line is also written to the file, and the screen scrolls for 321 lines between stops.
void BM_Ahnentafel14GenerationsFileOn(benchmark::State& state) {
    static const std::vector<std::string> FILE_ON = {"8", "2", "6"};
    static const std::vector<std::string> script =
        fullScript(reportKeys("1", ahnentafelAnswers(), ahnentafelSubject(), FILE_ON));
    runThroughTopMenu(state, script, TO_TOP_MENU.size() + FILE_ON.size());
    fs::remove(benchDirectory(WORK_DIRECTORY) / "KINSCOPE.OUT");
}
BENCHMARK(BM_Ahnentafel14GenerationsFileOn)->Unit(benchmark::kMillisecond);

void BM_Ahnentafel14GenerationsRawRead(benchmark::State& state) {
    RawDatabase raw;
    const int rin = ahnentafelSubject();
    int listed = 0;
    for (auto _ : state) listed = rawAncestorWalk(raw, rin);
    state.counters["persons"] = listed;
}
BENCHMARK(BM_Ahnentafel14GenerationsRawRead)->Unit(benchmark::kMillisecond);

void BM_ChildrenAndGrandchildren(benchmark::State& state) {
    static const std::vector<std::string> script =
        fullScript(reportKeys("2", {}, childrenSubject()));
    runThroughTopMenu(state, script);
}
BENCHMARK(BM_ChildrenAndGrandchildren)->Unit(benchmark::kMillisecond);

void BM_ChildrenAndGrandchildrenRawRead(benchmark::State& state) {
    RawDatabase raw;
    const int rin = childrenSubject();
    int people = 0;
    for (auto _ : state) people = rawDescendantWalk(raw, rin);
    state.counters["persons"] = people;
}
BENCHMARK(BM_ChildrenAndGrandchildrenRawRead)->Unit(benchmark::kMillisecond);

}  // namespace
