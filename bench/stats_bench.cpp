// One position search with two slots and one pair count over 32,767 draws, each against a
// plain nested loop over the same tables.

#include <benchmark/benchmark.h>

#include <random>

#include "shell/draw_history.hpp"
#include "shell/game_profile.hpp"
#include "shell/text_format.hpp"
#include "stats/appearance_count.hpp"
#include "stats/search_rule.hpp"

namespace {

constexpr int kDraws = 32767;

// LOTO6 draws of real shape: six ascending numbers of 1..43 and a bonus.
shell::DrawHistory const& largest_history() {
    static shell::DrawHistory const history = [] {
        shell::DrawHistory h;
        h.reset(7, kDraws + 1);
        std::mt19937 random(5);
        for (int d = 1; d <= kDraws; ++d) {
            std::vector<int> pool(43);
            for (int i = 0; i < 43; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
            std::shuffle(pool.begin(), pool.end(), random);
            std::sort(pool.begin(), pool.begin() + 6);
            std::string digits;
            for (int i = 0; i < 7; ++i) digits += shell::format_2(pool[static_cast<std::size_t>(i)]);
            h.commit(d, digits);
        }
        return h;
    }();
    return history;
}

std::vector<std::string> const kSlots{"03", "", "15", "", "", ""};

void PositionSearch(benchmark::State& st) {
    auto const& h = largest_history();
    for (auto _ : st) benchmark::DoNotOptimize(stats::search_positions(h, kSlots, 1, kDraws));
}

void OracleSearch(benchmark::State& st) {
    auto const& h = largest_history();
    for (auto _ : st) {
        std::vector<int> hits;
        for (int d = 1; d <= kDraws; ++d)
            if (h.column(1, d) == kSlots[0] && h.column(3, d) == kSlots[2]) hits.push_back(d);
        benchmark::DoNotOptimize(hits);
    }
}

void PairCount(benchmark::State& st) {
    auto const& h = largest_history();
    for (auto _ : st) benchmark::DoNotOptimize(stats::count_pairs(h, 1, 1, kDraws, 43));
}

// The plain loop: one pass over the span, the cells read as numbers.
void OraclePairCount(benchmark::State& st) {
    auto const& h = largest_history();
    for (auto _ : st) {
        std::vector<int> counts(43, 0);
        for (int d = 1; d <= kDraws; ++d) {
            std::string_view const a = h.column(1, d), b = h.column(2, d);
            if ((a[0] - '0') * 10 + (a[1] - '0') != 1) continue;
            int const m = (b[0] - '0') * 10 + (b[1] - '0');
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
