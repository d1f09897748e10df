// The statistics window's count over the largest history, against a plain loop over the
// draws' numbers, cut from the draw file's bytes before the loop.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_drive.hpp"
#include "plain_draws.hpp"
#include "shell/program_state.hpp"
#include "stats/position_count.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;
using bench_support::PlainDraws;

// The table over all draws, as the statistics window computes it.
void PositionCount(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("count");
    shell::ProgramState const state = d.loaded(game);
    for (auto _ : st) {
        auto table = stats::count_positions(state.history, 1, kMaxDraws, game.highest, game.fields());
        benchmark::DoNotOptimize(table);
    }
    if (stats::count_positions(state.history, 1, kMaxDraws, game.highest, game.fields()).cell(1, 1) == 0)
        st.SkipWithError("the history did not load");
}

// The plain baseline: each draw's numbers adding one to a plain array of counts, a row a
// number and a column a position.
void OracleLoop(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("count-oracle");
    PlainDraws const draws(d, game);
    auto const fields = static_cast<std::size_t>(draws.fields);
    unsigned char const* const numbers = draws.numbers.data();
    std::size_t const cells_read = draws.numbers.size();
    for (auto _ : st) {
        std::vector<std::int16_t> cells((static_cast<std::size_t>(game.highest) + 1) * (fields + 1), 0);
        for (std::size_t at = 0; at < cells_read; at += fields)
            for (std::size_t k = 0; k < fields; ++k) ++cells[numbers[at + k] * (fields + 1) + k + 1];
        benchmark::DoNotOptimize(cells.data());
    }
}

BENCHMARK_CAPTURE(PositionCount, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OracleLoop, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

}  // namespace
