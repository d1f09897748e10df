// Runs every benchmark, then prints each result as a ratio against the plain baseline that ran
// in the same process, with the goal it is held to. Timed figures vary from machine to
// machine; the ratios are what the goals speak of.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A name as the table shows it: without the fixed iteration count some benchmarks carry.
std::string shown(std::string s) {
    if (auto at = s.find("/iterations:"); at != std::string::npos) s.erase(at);
    return s;
}

// Keeps the time per iteration of every run (and its counters) besides printing it as usual.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    struct Figures {
        std::vector<double> ns;  // per repetition
        std::map<std::string, double> counters;
        std::string error;
    };

    void ReportRuns(std::vector<Run> const& runs) override {
        for (Run const& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Figures& f = m_figures[shown(run.benchmark_name())];
            if (run.error_occurred) {
                f.error = run.error_message;
                continue;
            }
            f.ns.push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9);
            for (auto const& [name, counter] : run.counters) f.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    Figures const* find(std::string const& name) const {
        auto it = m_figures.find(name);
        return it == m_figures.end() ? nullptr : &it->second;
    }

    // The median over the repetitions, so that one disturbed repetition does not decide.
    double median_ns(std::string const& name) const {
        Figures const* f = find(name);
        if (!f || f->ns.empty()) return 0;
        std::vector<double> v = f->ns;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

private:
    std::map<std::string, Figures> m_figures;
};

struct Pair {
    char const* subject;
    char const* baseline;
    double goal;  // the most the subject may take against its baseline; 0: reported only
    // A press the player waits for, held to kPressUs painted whatever its ratio.
    bool press = false;
};

// Every press through the view answered and painted within 2 ms.
constexpr double kPressUs = 2000;
// Against plain code: the history load, the counts and the search, the process start, and a
// list against a bare list view over the same data.
constexpr double kLoad = 1.2, kCount = 1.2, kStart = 1.1, kList = 1.5;
// A scroll step at the largest history against the same step at 1,000 draws: its cost does
// not grow with the history.
constexpr double kScroll = 1.1;
// The heap the history takes, alone and in the whole program with every window open, against
// the draw file it is loaded from.
constexpr double kHeap = 1.0;

constexpr Pair kPairs[] = {
    {"HistoryLoad/Mini", "RawCells/Mini", kLoad},
    {"HistoryLoad/LOTO6", "RawCells/LOTO6", kLoad},
    {"HistoryLoad/LOTO7", "RawCells/LOTO7", kLoad},
    {"GameSwitch/LOTO7", "HistoryLoad/LOTO7", 0},
    {"StartupConfigFiles", "RawConfigFiles", 0},
    {"StartupFolderAndConfigFiles", "RawConfigFiles", 0},
    {"ProgramStart", "RawConfigFiles", 0},
    {"DrawStore", "RawDrawStore", 0},
    {"PositionSearch", "OracleSearch", kCount},
    {"PairCount", "OraclePairCount", kCount},
    {"PositionCount/LOTO7", "OracleLoop/LOTO7", kCount},
    {"ProcessStartNumyoso", "ProcessStartBareQt", kStart},
    {"PoolRun/Mini", "PlainDraws/Mini", 0},
    {"PoolRun/LOTO6", "PlainDraws/LOTO6", 0},
    {"PoolRun/LOTO7", "PlainDraws/LOTO7", 0},
    {"Cp932Decode", "Cp932DecodePlain", 0},
    {"Cp932DecodeFirstUse", "Cp932DecodePlain", 0},
    {"Cp932Encode", "Cp932EncodePlain", 0},
    {"ListPress/Mini", "BareListPress/Mini", kList, true},
    {"ListPress/LOTO6", "BareListPress/LOTO6", kList, true},
    {"ListPress/LOTO7", "BareListPress/LOTO7", kList, true},
    {"ListRefillShown/Mini", "BareListRefill/Mini", kList, true},
    {"ListRefillShown/LOTO6", "BareListRefill/LOTO6", kList, true},
    {"ListRefillShown/LOTO7", "BareListRefill/LOTO7", kList, true},
    {"ListScroll/LOTO7", "BareListScroll/LOTO7", kList, true},
    {"ListScroll/LOTO7", "ListScroll/LOTO7_1000", kScroll},
    {"ListPress/Mini", "PlainLinesPress/Mini", 0},
    {"ListPress/LOTO6", "PlainLinesPress/LOTO6", 0},
    {"ListPress/LOTO7", "PlainLinesPress/LOTO7", 0},
    {"ListScroll/LOTO7", "PlainLinesScroll/LOTO7", 0},
    {"SearchPress/Mini", "BareSearch/Mini", kList, true},
    {"SearchPress/LOTO6", "BareSearch/LOTO6", kList, true},
    {"SearchPress/LOTO7", "BareSearch/LOTO7", kList, true},
    {"AppearancePress/Mini", "BareAppearance/Mini", kList, true},
    {"AppearancePress/LOTO6", "BareAppearance/LOTO6", kList, true},
    {"AppearancePress/LOTO7", "BareAppearance/LOTO7", kList, true},
    {"StatisticsPress/Mini", "BareStatistics/Mini", kList, true},
    {"StatisticsPress/LOTO6", "BareStatistics/LOTO6", kList, true},
    {"StatisticsPress/LOTO7", "BareStatistics/LOTO7", kList, true},
    {"CorrectionPress/Mini", "BareCorrection/Mini", kList, true},
    {"CorrectionPress/LOTO6", "BareCorrection/LOTO6", kList, true},
    {"CorrectionPress/LOTO7", "BareCorrection/LOTO7", kList, true},
    {"PredictionRun/Mini", "PlainDraws/Mini", 0, true},
    {"PredictionRun/LOTO6", "PlainDraws/LOTO6", 0, true},
    {"PredictionRun/LOTO7", "PlainDraws/LOTO7", 0, true},
    {"TicketCheck/Mini", "BareTicketCheck/Mini", 0, true},
    {"TicketCheck/LOTO6", "BareTicketCheck/LOTO6", 0, true},
    {"TicketCheck/LOTO7", "BareTicketCheck/LOTO7", 0, true},
    {"ViewGameSwitch/LOTO7", "HistoryLoad/LOTO7", 0, true},
};

char const* verdict(bool met) { return met ? "met" : "MISSED"; }

void print_table(RecordingReporter const& r) {
    bool header = false;
    for (Pair const& p : kPairs) {
        auto const* subject = r.find(p.subject);
        auto const* baseline = r.find(p.baseline);
        if (!subject || !baseline) continue;
        if (!header) {
            std::printf("\n%-28s %-22s %12s %12s %8s %6s  %-6s %9s\n", "measured", "against", "time (us)", "base (us)",
                        "ratio", "goal", "", "painted");
            header = true;
        }
        if (!subject->error.empty() || !baseline->error.empty()) {
            std::printf("%-28s %-22s %s\n", p.subject, p.baseline,
                        (subject->error.empty() ? baseline->error : subject->error).c_str());
            continue;
        }
        double const s = r.median_ns(p.subject), b = r.median_ns(p.baseline);
        double const ratio = b > 0 ? s / b : 0;
        char goal[16] = "-";
        if (p.goal > 0) std::snprintf(goal, sizeof goal, "%.1fx", p.goal);
        std::printf("%-28s %-22s %12.1f %12.1f %7.2fx %6s  %-6s", p.subject, p.baseline,
                    s / 1000, b / 1000, ratio, goal, p.goal == 0 ? "" : verdict(ratio <= p.goal));
        if (p.press) std::printf(" <=%.0fms %s", kPressUs / 1000, verdict(s / 1000 <= kPressUs));
        std::printf("\n");
    }
    // Heap figures, as a ratio of the draw file the history is loaded from.
    struct Memory { char const* name; char const* counter; char const* label; double goal; };
    constexpr Memory kMemory[] = {
        {"HistoryMemory/LOTO7", "bytes", "HistoryMemory/LOTO7 stays", kHeap},
        {"HistoryMemory/LOTO7", "peak_bytes", "HistoryMemory/LOTO7 peak", 0},
        {"ProgramMemory/Mini", "bytes", "ProgramMemory/Mini", kHeap},
        {"ProgramMemory/LOTO6", "bytes", "ProgramMemory/LOTO6", kHeap},
        {"ProgramMemory/LOTO7", "bytes", "ProgramMemory/LOTO7", kHeap},
        {"ProgramMemory/LOTO7", "closed_bytes", "ProgramMemory/LOTO7 closed", 0},
    };
    for (Memory const& m : kMemory) {
        auto const* f = r.find(m.name);
        if (!f || !f->error.empty() || !f->counters.count(m.counter)) continue;
        double const bytes = f->counters.at(m.counter);
        double const file = f->counters.count("file_bytes") ? f->counters.at("file_bytes") : 0;
        double const ratio = file > 0 ? bytes / file : 0;
        char goal[16] = "-";
        if (m.goal > 0) std::snprintf(goal, sizeof goal, "%.1fx", m.goal);
        std::printf("%-28s %-22s %12.0f %12.0f %7.2fx %6s  %s\n", m.label, "draw file (bytes)", bytes, file, ratio, goal,
                    m.goal == 0 ? "" : verdict(ratio <= m.goal));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    print_table(reporter);
    return 0;
}
