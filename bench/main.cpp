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
            Figures& f = m_figures[run.benchmark_name()];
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
    double goal;  // 0: reported without a ratio goal
    // A press the player waits for: it must stay well within a frame, whatever its ratio.
    bool frame = false;
};

// One frame at 60 Hz, and the share of it a press may take, to leave room to spare.
constexpr double kFrameUs = 16000;
constexpr double kFrameShare = 0.5;

constexpr Pair kPairs[] = {
    {"HistoryLoad/Mini", "RawCells/Mini", 2.0},
    {"HistoryLoad/LOTO6", "RawCells/LOTO6", 2.0},
    {"HistoryLoad/LOTO7", "RawCells/LOTO7", 2.0},
    {"GameSwitch/LOTO7", "HistoryLoad/LOTO7", 0},
    {"StartupConfigFiles", "RawConfigFiles", 3.0},
    {"StartupFolderAndConfigFiles", "RawConfigFiles", 0},
    {"ProgramStart", "RawConfigFiles", 0},
    {"DrawStore/iterations:500", "RawDrawStore/iterations:500", 0},
    {"HistoryListOpen/LOTO7", "PlainListLines/LOTO7", 2.0},
    {"PositionSearch", "OracleSearch", 1.5},
    {"PairCount", "OraclePairCount", 1.5},
    {"ProcessStartNumyoso/iterations:10", "ProcessStartBareQt/iterations:10", 1.5},
    {"PoolRun/Mini", "PlainDraws/Mini", 0},
    {"PoolRun/LOTO6", "PlainDraws/LOTO6", 0},
    {"PoolRun/LOTO7", "PlainDraws/LOTO7", 0},
    {"Cp932Decode", "Cp932DecodePlain", 2.0},
    {"Cp932DecodeFirstUse", "Cp932DecodePlain", 0},
    {"Cp932Encode", "Cp932EncodePlain", 0},
    {"PositionCount/LOTO7", "OracleLoop/LOTO7", 1.5},
    {"ListPress/Mini", "PlainListLines/Mini", 0, true},
    {"ListPress/LOTO6", "PlainListLines/LOTO6", 0, true},
    {"ListPress/LOTO7", "PlainListLines/LOTO7", 0, true},
    {"ListRefillShown/Mini", "PlainListLines/Mini", 0, true},
    {"ListRefillShown/LOTO6", "PlainListLines/LOTO6", 0, true},
    {"ListRefillShown/LOTO7", "PlainListLines/LOTO7", 0, true},
    {"SearchPress/Mini", "PlainSearch/Mini", 0, true},
    {"SearchPress/LOTO6", "PlainSearch/LOTO6", 0, true},
    {"SearchPress/LOTO7", "PlainSearch/LOTO7", 0, true},
    {"AppearancePress/Mini", "PlainPairCount/Mini", 0, true},
    {"AppearancePress/LOTO6", "PlainPairCount/LOTO6", 0, true},
    {"AppearancePress/LOTO7", "PlainPairCount/LOTO7", 0, true},
    {"StatisticsPress/Mini", "PlainPositionCount/Mini", 0, true},
    {"StatisticsPress/LOTO6", "PlainPositionCount/LOTO6", 0, true},
    {"StatisticsPress/LOTO7", "PlainPositionCount/LOTO7", 0, true},
    {"PredictionRun/Mini", "PlainDraws/Mini", 0, true},
    {"PredictionRun/LOTO6", "PlainDraws/LOTO6", 0, true},
    {"PredictionRun/LOTO7", "PlainDraws/LOTO7", 0, true},
    {"CorrectionPress/Mini", "PlainDrawFields/Mini", 0, true},
    {"CorrectionPress/LOTO6", "PlainDrawFields/LOTO6", 0, true},
    {"CorrectionPress/LOTO7", "PlainDrawFields/LOTO7", 0, true},
    {"TicketCheck/Mini", "PlainTicketResults/Mini", 0, true},
    {"TicketCheck/LOTO6", "PlainTicketResults/LOTO6", 0, true},
    {"TicketCheck/LOTO7", "PlainTicketResults/LOTO7", 0, true},
    {"ViewGameSwitch/LOTO7", "HistoryLoad/LOTO7", 0, true},
};

// A name as the table shows it: without the fixed iteration count some benchmarks carry.
std::string shown(char const* name) {
    std::string s = name;
    if (auto at = s.find("/iterations:"); at != std::string::npos) s.erase(at);
    return s;
}

void print_table(RecordingReporter const& r) {
    std::printf("\n%-28s %-20s %12s %12s %8s %6s  %-6s %7s\n", "measured", "against", "time (us)", "base (us)",
                "ratio", "goal", "", "frame");
    for (Pair const& p : kPairs) {
        auto const* subject = r.find(p.subject);
        auto const* baseline = r.find(p.baseline);
        if (!subject || !baseline) continue;
        if (!subject->error.empty() || !baseline->error.empty()) {
            std::printf("%-28s %-20s %s\n", shown(p.subject).c_str(), shown(p.baseline).c_str(),
                        (subject->error.empty() ? baseline->error : subject->error).c_str());
            continue;
        }
        double const s = r.median_ns(p.subject), b = r.median_ns(p.baseline);
        double const ratio = b > 0 ? s / b : 0;
        char goal[16] = "-";
        if (p.goal > 0) std::snprintf(goal, sizeof goal, "%.1fx", p.goal);
        std::printf("%-28s %-20s %12.1f %12.1f %7.2fx %6s  %-6s", shown(p.subject).c_str(), shown(p.baseline).c_str(),
                    s / 1000, b / 1000, ratio, goal, p.goal == 0 ? "" : ratio <= p.goal ? "met" : "MISSED");
        // The share of a frame the press takes, held to half a frame.
        if (p.frame)
            std::printf(" %6.1f%%  %s", 100 * s / 1000 / kFrameUs, s / 1000 <= kFrameShare * kFrameUs ? "met" : "MISSED");
        std::printf("\n");
    }
    if (auto const* m = r.find("HistoryMemory/LOTO7"); m && m->error.empty()) {
        auto counter = [m](char const* name) { return m->counters.count(name) ? m->counters.at(name) : 0.0; };
        double const file = counter("file_bytes");
        struct Line { char const* name; double bytes; double goal; };
        for (Line const& l : {Line{"HistoryMemory/LOTO7 stays", counter("bytes"), 3.0},
                              Line{"HistoryMemory/LOTO7 peak", counter("peak_bytes"), 0}}) {
            double const ratio = file > 0 ? l.bytes / file : 0;
            char goal[16] = "-";
            if (l.goal > 0) std::snprintf(goal, sizeof goal, "%.1fx", l.goal);
            std::printf("%-28s %-20s %12.0f %12.0f %7.2fx %6s  %s\n", l.name, "draw file (bytes)", l.bytes, file,
                        ratio, goal, l.goal == 0 ? "" : ratio <= l.goal ? "met" : "MISSED");
        }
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
