// The statistics window's count over the largest history, against the plain loop the tests
// take as their oracle.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench_drive.hpp"
#include "shell/draw_file.hpp"
#include "shell/program_state.hpp"
#include "stats/position_count.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;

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

// The plain baseline: the record texts in a vector, each field's two digits adding one to a
// plain array of counts.
void OracleLoop(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("count-oracle");
    shell::ProgramState const state = d.loaded(game);
    std::vector<std::string> texts;
    for (int n = 1; n <= kMaxDraws; ++n) texts.push_back(state.history.record_text(n));
    auto const fields = static_cast<std::size_t>(game.fields());
    for (auto _ : st) {
        std::vector<std::int16_t> cells((static_cast<std::size_t>(game.highest) + 1) * (fields + 1), 0);
        for (std::string const& t : texts)
            for (std::size_t k = 0; k < fields; ++k) {
                int const n = (t[2 * k] - '0') * 10 + (t[2 * k + 1] - '0');
                ++cells[static_cast<std::size_t>(n) * (fields + 1) + k + 1];
            }
        benchmark::DoNotOptimize(cells.data());
    }
}

BENCHMARK_CAPTURE(PositionCount, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OracleLoop, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

}  // namespace
