// One position search with two slots and one pair count over 32,767 LOTO6 draws, each against
// a plain loop over the draws' numbers, cut from the draw file's bytes before the loop.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_drive.hpp"
#include "plain_draws.hpp"
#include "shell/program_state.hpp"
#include "stats/appearance_count.hpp"
#include "stats/search_rule.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;
using bench_support::PlainDraws;

shell::GameProfile const& loto6() { return shell::profile(shell::Game::Loto6); }

// The first and third numbers, as the search window's slots hold them and as numbers.
std::vector<std::string> const kSlots{"03", "", "15", "", "", ""};
constexpr int kFirst = 3, kThird = 15;

void PositionSearch(benchmark::State& st) {
    BenchDrive d("search");
    shell::ProgramState const state = d.loaded(loto6());
    for (auto _ : st) benchmark::DoNotOptimize(stats::search_positions(state.history, kSlots, 1, kMaxDraws));
    if (stats::search_positions(state.history, kSlots, 1, kMaxDraws).empty()) st.SkipWithError("the search found nothing");
}

void OracleSearch(benchmark::State& st) {
    BenchDrive d("search-oracle");
    PlainDraws const draws(d, loto6());
    auto const fields = static_cast<std::size_t>(draws.fields);
    unsigned char const* const numbers = draws.numbers.data();
    auto const count = static_cast<std::size_t>(draws.count());
    for (auto _ : st) {
        std::vector<int> hits;
        for (std::size_t n = 0; n < count; ++n)
            if (numbers[n * fields] == kFirst && numbers[n * fields + 2] == kThird) hits.push_back(static_cast<int>(n) + 1);
        benchmark::DoNotOptimize(hits);
    }
}

void PairCount(benchmark::State& st) {
    BenchDrive d("pairs");
    shell::ProgramState const state = d.loaded(loto6());
    for (auto _ : st) benchmark::DoNotOptimize(stats::count_pairs(state.history, 1, 1, kMaxDraws, loto6().highest));
    if (stats::count_pairs(state.history, 1, 1, kMaxDraws, loto6().highest).counts.at(1) == 0)
        st.SkipWithError("no draw with 1 and 2 was counted");
}

// The plain loop: one pass over the draws, each whose first number is 1 adding to the count
// of its second.
void OraclePairCount(benchmark::State& st) {
    BenchDrive d("pairs-oracle");
    PlainDraws const draws(d, loto6());
    auto const fields = static_cast<std::size_t>(draws.fields);
    unsigned char const* const numbers = draws.numbers.data();
    auto const count = static_cast<std::size_t>(draws.count());
    for (auto _ : st) {
        std::vector<int> counts(43, 0);
        for (std::size_t n = 0; n < count; ++n) {
            if (numbers[n * fields] != 1) continue;
            int const m = numbers[n * fields + 1];
            if (m > 1) ++counts[static_cast<std::size_t>(m - 1)];
        }
        benchmark::DoNotOptimize(counts);
    }
}

}  // namespace

BENCHMARK(PositionSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(OracleSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(PairCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(OraclePairCount)->Unit(benchmark::kMicrosecond);
