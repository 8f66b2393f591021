// The benchmarks' main: every benchmark as Google Benchmark reports it, then each one as a
// ratio to its floor (the least work that gives the same result), with the goals the speed
// work aims at. Ratios use CPU time per iteration, which the other work on a busy machine
// disturbs less than wall-clock time; with --benchmark_repetitions=N the medians.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

struct Ratio {
    std::vector<std::string> timed;  // added together
    std::string floor;
    double goal;  // 0: no goal, reported only
};

const std::vector<Ratio> RATIOS = {
    {{"loadEveryIndividual"}, "rawRecordsFloor", 3},
    {{"scanNames"}, "rawRecordsFloor", 3},
    {{"BM_SelectionPass", "BM_SortByName", "BM_ListPass"}, "BM_StdSortFloor", 20},
    {{"BM_SelectionPass"}, "BM_StdSortFloor", 0},
    {{"BM_SortByName"}, "BM_StdSortFloor", 0},
    {{"BM_ListPass"}, "BM_StdSortFloor", 0},
    {{"BM_Ahnentafel14GenerationsFileOn"}, "BM_Ahnentafel14Generations", 2},
    {{"BM_Ahnentafel14Generations"}, "BM_Ahnentafel14GenerationsRawRead", 0},
    {{"BM_ChildrenAndGrandchildren"}, "BM_ChildrenAndGrandchildrenRawRead", 0},
    // A chart laid out in a few milliseconds: within 5 ms against the floor's 50 us.
    {{"BM_DescendantChartLayout"}, "BM_ChartPeopleFloor", 100},
    {{"BM_Pedigree14GenerationsLayout"}, "BM_ChartPeopleFloor", 100},
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // One time per benchmark: a run's own, or with --benchmark_repetitions the median of
        // the repetitions (reported after them).
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            seconds_[run.run_name.function_name] =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-72s %8s %7s\n", "Ratio to the floor (CPU time)", "ratio", "goal");
        for (const Ratio& r : RATIOS) {
            const std::string name = joined(r.timed);
            if (!allMeasured(r)) continue;
            const double timed = std::accumulate(
                r.timed.begin(), r.timed.end(), 0.0,
                [this](double sum, const std::string& b) { return sum + seconds_.at(b); });
            const double ratio = timed / seconds_.at(r.floor);
            const std::string label = name + " / " + r.floor;
            if (r.goal > 0) {
                std::printf("%-72s %7.2fx %5.0fx  %s\n", label.c_str(), ratio, r.goal,
                            ratio <= r.goal ? "met" : "MISSED");
            } else {
                std::printf("%-72s %7.2fx\n", label.c_str(), ratio);
            }
        }
    }

  private:
    static std::string joined(const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& n : names) text += (text.empty() ? "" : " + ") + n;
        return text;
    }
    bool allMeasured(const Ratio& r) const {
        if (!seconds_.contains(r.floor)) return false;
        for (const std::string& b : r.timed) {
            if (!seconds_.contains(b)) return false;
        }
        return true;
    }

    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
