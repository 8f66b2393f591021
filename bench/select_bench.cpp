// Select all and sort by name on a 1600-person database, where the sort store spills to
// SORTWK.WRK: the selection pass, the sort and the list pass timed separately, with the block
// reads and writes of the work file counted, against std::sort of the same records in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/large_database.h"
#include "frame/database_open.h"
#include "frame/program.h"
#include "output/headings.h"
#include "paf/database.h"
#include "select/list_pass.h"
#include "select/rin_limit.h"
#include "select/selected_record.h"
#include "select/selection_pass.h"
#include "select/sort_records.h"
#include "select/sort_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int PAGER_KEYS = 200;  // Enter at every list pager stop

fs::path largeDatabase() {
    return builtLargeDatabase("kinscope-bench-select-data");
}

// The program on quiet stand-ins, everyone selected and sorted by name; SORTWK.WRK goes to a
// working directory of its own.
struct SelectBench {
    SelectBench() {
        p.settings.dataPath = largeDatabase().string() + "/";
        openDatabaseOrQuit(p);
        // The headings the program builds when it starts, so list lines are laid out in full.
        initHeadingTables(p);
        buildHeadings(p);
        selectAllRins(p);
        p.select.selectChoice = SELECT_ALL;
        p.select.sortKey = SORT_BY_NAME;
    }
    ScriptedKeyboard keyboard;
    Screen screen;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    HostFileSystem files{benchDirectory("kinscope-bench-select-work").string()};
    CapturePrinter printer;
    Program p{Platform{screen, keyboard, bell, clock, memory, files, printer}};
};

SelectBench& bench() {
    static const std::unique_ptr<SelectBench> b = std::make_unique<SelectBench>();
    return *b;
}

void fillBySelection(SelectBench& b, SortStore& store) {
    if (store.prepare(b.memory.freeBytes(), SELECTED_RECORD_LENGTH) != SORT_NO_ERROR) {
        throw std::runtime_error("the sort store cannot be sized");
    }
    b.keyboard.push(" ");  // the summary's pause
    selectionPass(b.p, store);
}

// Work-file block transfers per iteration, and the records in the store.
void reportTransfers(benchmark::State& state, long reads, long writes, int records) {
    const auto perIteration = [](long n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["blockReads"] = perIteration(reads);
    state.counters["blockWrites"] = perIteration(writes);
    state.counters["records"] = static_cast<double>(records);
}

void BM_SelectionPass(benchmark::State& state) {
    SelectBench& b = bench();
    long reads = 0, writes = 0;
    int records = 0;
    for (auto _ : state) {
        SortStore store(b.files);
        fillBySelection(b, store);
        state.PauseTiming();
        reads += store.blockReads;
        writes += store.blockWrites;
        records = store.recordTotal;
        store.clear();
        state.ResumeTiming();
    }
    reportTransfers(state, reads, writes, records);
}

void BM_SortByName(benchmark::State& state) {
    SelectBench& b = bench();
    long reads = 0, writes = 0;
    int records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SortStore>(b.files);
        fillBySelection(b, *store);
        const long readsBefore = store->blockReads, writesBefore = store->blockWrites;
        state.ResumeTiming();
        sortRecords(*store, SORT_BY_NAME);
        state.PauseTiming();
        reads += store->blockReads - readsBefore;
        writes += store->blockWrites - writesBefore;
        records = store->recordTotal;
        store.reset();
        state.ResumeTiming();
    }
    reportTransfers(state, reads, writes, records);
}

void BM_ListPass(benchmark::State& state) {
    SelectBench& b = bench();
    long reads = 0, writes = 0;
    int records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SortStore>(b.files);
        fillBySelection(b, *store);
        sortRecords(*store, SORT_BY_NAME);
        const long readsBefore = store->blockReads, writesBefore = store->blockWrites;
        for (int k = 0; k < PAGER_KEYS; ++k) b.keyboard.push("\r");
        state.ResumeTiming();
        int count = 0;
        StatusFlag flag = StatusFlag::None;
        listPass(b.p, *store, count, flag);
        state.PauseTiming();
        reads += store->blockReads - readsBefore;
        writes += store->blockWrites - writesBefore;
        records = count;
        b.keyboard = ScriptedKeyboard();
        store.reset();
        state.ResumeTiming();
    }
    reportTransfers(state, reads, writes, records);
}

// The floor: the same 1600 records sorted by name with std::sort in memory. The records lie
// side by side in one text; each round sorts a fresh copy of the views of them, which costs
// a copy of 1600 pointers and lengths, not of the records.
void BM_StdSortFloor(benchmark::State& state) {
    SelectBench& b = bench();
    std::string texts;
    {
        SortStore store(b.files);
        fillBySelection(b, store);
        std::string record;
        while (store.readNextRecord(record)) texts += record;
    }
    const std::size_t length = SELECTED_RECORD_LENGTH;
    std::vector<std::string_view> records;
    for (std::size_t at = 0; at + length <= texts.size(); at += length) {
        records.push_back(std::string_view(texts).substr(at, length));
    }
    std::vector<std::string_view> sorted(records.size());
    for (auto _ : state) {
        std::copy(records.begin(), records.end(), sorted.begin());
        std::sort(sorted.begin(), sorted.end(), [](std::string_view x, std::string_view y) {
            return recordLess(x, y, SORT_BY_NAME);
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["records"] = static_cast<double>(records.size());
}

BENCHMARK(BM_SelectionPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortFloor)->Unit(benchmark::kMillisecond);

}  // namespace
