// The layout of charts of the 1600-person family: a descendant chart of a founder over every
// generation, and a 14-generation pedigree of the last person born, each read from the
// database (names, dates and places turned into the boxes' texts) and laid out into pages, the
// texts not yet fitted. Against them stands the floor of one pass over the people: every
// individual record and the name pieces its texts are made of, read where they lie in memory,
// nothing decoded.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <set>

#include "bench/large_database.h"
#include "paf/database.h"
#include "paf/records.h"
#include "platform/files.h"
#include "tools/kinscope_chart/descendant_pages.h"
#include "tools/kinscope_chart/descendants.h"
#include "tools/kinscope_chart/pedigree.h"

namespace {

constexpr int FOUNDER_RIN = 1;
constexpr int PEDIGREE_GENERATIONS = 14;

const PafDatabase& database() {
    static const std::unique_ptr<PafDatabase> db = [] {
        auto opened = std::make_unique<PafDatabase>();
        const std::string dir = builtLargeDatabase("kinscope-bench-charts-data").string() + "/";
        if (openDatabase(*opened, HostFileSystem(), dir) != DatabaseOpen::Opened) {
            throw std::runtime_error("cannot open the database in " + dir);
        }
        return opened;
    }();
    return *db;
}

void perPerson(benchmark::State& state, std::size_t people) {
    state.counters["people"] = static_cast<double>(people);
    state.counters["per_person"] = benchmark::Counter(
        static_cast<double>(people),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DescendantChartLayout(benchmark::State& state) {
    PafDatabase db = database();
    std::size_t boxes = 0;
    std::set<int> people;
    for (auto _ : state) {
        ChartFamily family(db);
        const DescendantChart chart = gatherDescendants(family, FOUNDER_RIN, MAX_INDIVIDUALS);
        const DescendantDrawing drawn = drawDescendants(chart, family, "Title");
        const std::vector<ChartPage> pages =
            pageDescendants(drawn, pageFormat(Paper::A4, false), "Title");
        benchmark::DoNotOptimize(pages.data());
        boxes = drawn.drawing->boxes.size();
        if (people.empty()) {
            for (const ChartBox& box : drawn.drawing->boxes) people.insert(box.rin);
        }
    }
    state.counters["boxes"] = static_cast<double>(boxes);
    perPerson(state, people.size());
}
BENCHMARK(BM_DescendantChartLayout);

void BM_Pedigree14GenerationsLayout(benchmark::State& state) {
    PafDatabase db = database();
    std::size_t boxes = 0;
    for (auto _ : state) {
        ChartFamily family(db);
        const PedigreeChart chart =
            gatherPedigree(family, db.individualCount, PEDIGREE_GENERATIONS, 5);
        const std::vector<ChartPage> pages =
            drawPedigree(chart, family, pageFormat(Paper::A4, false), "Title");
        benchmark::DoNotOptimize(pages.data());
        boxes = chart.entries.size();
    }
    state.counters["boxes"] = static_cast<double>(boxes);
    perPerson(state, boxes);
}
BENCHMARK(BM_Pedigree14GenerationsLayout);

// One pass over the people: each record's links, and every byte of the name pieces, dates and
// first place levels the boxes' texts come from.
void BM_ChartPeopleFloor(benchmark::State& state) {
    namespace at = individual_at;
    const PafDatabase& db = database();
    constexpr std::array<std::size_t, 4> NAME_REFS = {at::SURNAME, at::GIVEN1, at::GIVEN2,
                                                      at::GIVEN3};
    constexpr std::array<std::size_t, 4> EVENTS = {at::BIRTH, at::CHRISTENING, at::DEATH,
                                                   at::BURIAL};
    constexpr std::array<std::size_t, 3> LINKS = {at::NEXT_SIBLING, at::OWN_MRIN, at::PARENTS_MRIN};
    constexpr std::size_t DATE_BYTES = 4;
    for (auto _ : state) {
        unsigned sum = 0;
        auto readPiece = [&](std::string_view record, std::size_t offset) {
            const int ref = readInt16(record, offset);
            if (ref <= 0) return;
            const std::string_view piece = db.nameFile.recordView(ref + 1);
            if (piece.size() <= name_at::PIECE_TEXT) return;
            for (const char c : piece.substr(name_at::PIECE_TEXT, NAME_PIECE_LENGTH)) {
                if (c == '\0') break;
                sum += static_cast<unsigned char>(c);
            }
        };
        for (int rin = 1; rin <= db.individualCount; ++rin) {
            const std::string_view r = db.individualFile.recordView(rin + 1);
            if (r.size() < INDIVIDUAL_RECORD_LENGTH) continue;
            for (const std::size_t offset : NAME_REFS) readPiece(r, offset);
            for (const std::size_t offset : LINKS)
                sum += static_cast<unsigned>(readInt16(r, offset));
            for (const std::size_t event : EVENTS) {
                if (r[event] == 0 && r[event + 1] == 0) continue;
                for (std::size_t k = 0; k < DATE_BYTES; ++k)
                    sum += static_cast<unsigned char>(r[event + k]);
                readPiece(r, event + DATE_BYTES);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    perPerson(state, static_cast<std::size_t>(db.individualCount));
}
BENCHMARK(BM_ChartPeopleFloor);

}  // namespace
