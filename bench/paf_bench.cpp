// Loading individuals from a 1600-person database: the full loader, a name-string scan, and
// the floor of touching the same raw records already in memory.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/large_database.h"
#include "frame/database_open.h"
#include "frame/program.h"
#include "paf/database.h"
#include "paf/loaders.h"
#include "paf/records.h"
#include "paf/text.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SCAN_STRING = "SON";

// The program on quiet stand-ins, with the database opened from dir.
struct BenchProgram {
    explicit BenchProgram(const fs::path& dir) {
        p.settings.dataPath = dir.string() + "/";
        openDatabaseOrQuit(p);
    }
    ScriptedKeyboard keyboard;
    Screen screen;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    HostFileSystem files{"."};
    CapturePrinter printer;
    Program p{Platform{screen, keyboard, bell, clock, memory, files, printer}};
};

// The demo's 1600-person database when `make run` has built it, else the same family built
// afresh into a directory of its own, so a copy left by a run over an earlier family is never
// used.
fs::path largeDatabase() {
    fs::path demo = fs::path(KINSCOPE_BINARY_DIR) / "demo" / "large";
    if (fs::exists(demo / INDIVIDUAL_FILE_NAME)) return demo;
    return builtLargeDatabase("kinscope-bench-large");
}

BenchProgram& bench() {
    static const std::unique_ptr<BenchProgram> program =
        std::make_unique<BenchProgram>(largeDatabase());
    return *program;
}

void perIndividual(benchmark::State& state, int count) {
    state.counters["per_individual"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void loadEveryIndividual(benchmark::State& state) {
    Program& p = bench().p;
    const int count = p.db.individualCount;
    for (auto _ : state) {
        for (int rin = 1; rin <= count; ++rin) {
            p.person.currentRin = rin;
            loadIndividual(p.paf());
            benchmark::DoNotOptimize(p.person.burialPlace2.data());
        }
    }
    perIndividual(state, count);
}
BENCHMARK(loadEveryIndividual);

void scanNames(benchmark::State& state) {
    Program& p = bench().p;
    const int count = p.db.individualCount;
    for (auto _ : state) {
        int found = 0;
        for (int rin = 1; rin <= count; ++rin) {
            p.person.currentRin = rin;
            loadIndividual(p.paf());
            // As the name search does: the display name upper-cased where it stands.
            upperCaseInPlace(p.person.currentName);
            if (p.person.currentName.find(SCAN_STRING) != std::string::npos) ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    perIndividual(state, count);
}
BENCHMARK(scanNames);

// The floor: read, where they lie in memory, every byte the loaded texts are made of: the
// individual's ID number, each name piece it refers to up to its NUL, and the date and place
// pieces of each dated event. Nothing is copied or decoded.
void rawRecordsFloor(benchmark::State& state) {
    namespace at = individual_at;
    const PafDatabase& db = bench().p.db;
    const int count = db.individualCount;
    constexpr std::size_t DATE_BYTES = 4, PLACE_PIECES = 4;
    constexpr std::array<std::size_t, 4> NAME_REFS = {at::SURNAME, at::GIVEN1, at::GIVEN2,
                                                      at::GIVEN3};
    constexpr std::array<std::size_t, 4> EVENTS = {at::BIRTH, at::CHRISTENING, at::DEATH,
                                                   at::BURIAL};
    for (auto _ : state) {
        unsigned sum = 0;
        auto readBytes = [&sum](std::string_view bytes) {
            for (const char c : bytes) {
                if (c == '\0') break;
                sum += static_cast<unsigned char>(c);
            }
        };
        for (int rin = 1; rin <= count; ++rin) {
            const std::string_view r = db.individualFile.recordView(rin + 1);
            if (r.size() < at::ID_NUMBER + ID_NUMBER_LENGTH) continue;
            auto readPiece = [&](std::size_t offset) {
                const int ref = readInt16(r, offset);
                if (ref <= 0) return;
                const std::string_view name = db.nameFile.recordView(ref + 1);
                if (name.size() > name_at::PIECE_TEXT)
                    readBytes(name.substr(name_at::PIECE_TEXT, NAME_PIECE_LENGTH));
            };
            readBytes(r.substr(at::ID_NUMBER, ID_NUMBER_LENGTH));
            for (const std::size_t offset : NAME_REFS) readPiece(offset);
            for (const std::size_t event : EVENTS) {
                if (r[event] == 0 && r[event + 1] == 0) continue;
                for (std::size_t k = 0; k < DATE_BYTES; ++k)
                    sum += static_cast<unsigned char>(r[event + k]);
                for (std::size_t k = 0; k < PLACE_PIECES; ++k)
                    readPiece(event + DATE_BYTES + 2 * k);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    perIndividual(state, count);
}
BENCHMARK(rawRecordsFloor);

}  // namespace
