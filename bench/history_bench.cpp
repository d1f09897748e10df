// Reading a whole draw history into memory, and what it takes there, at the largest history
// the files can hold.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_drive.hpp"
#include "shell/draw_history.hpp"
#include "shell/install_folder.hpp"
#include "shell/program_state.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;

// history_load into a history reset for the game, as the game buttons do it.
void HistoryLoad(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("load");
    shell::ProgramState state;
    state.install_folder = shell::kFolderX86;
    for (auto _ : st) {
        state.history.reset(game.fields(), kMaxDraws + 1);
        if (!shell::history_load(d.t.drive, state, game, kMaxDraws).read) st.SkipWithError("history_load failed");
        benchmark::DoNotOptimize(state.history);
    }
    if (state.history.record_text(kMaxDraws).size() != static_cast<std::size_t>(game.digits()))
        st.SkipWithError("the last draw was not loaded");
}

// The plain baseline: the same file read into memory and cut into its fixed cells.
void RawCells(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("raw");
    auto const host = d.host(game.draw_file);
    auto const length = static_cast<std::size_t>(game.record_length);
    auto const digits = static_cast<std::size_t>(game.digits());
    std::vector<char> cells;
    for (auto _ : st) {
        std::string const bytes = bench_support::read_plain(host);
        cells.assign((static_cast<std::size_t>(kMaxDraws) + 2) * digits, '\0');
        for (std::size_t n = 0; n < static_cast<std::size_t>(kMaxDraws) && (n + 1) * length <= bytes.size(); ++n)
            std::memcpy(cells.data() + (n + 1) * digits, bytes.data() + n * length + 2, digits);
        benchmark::DoNotOptimize(cells.data());
    }
}

BENCHMARK_CAPTURE(HistoryLoad, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RawCells, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HistoryLoad, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RawCells, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HistoryLoad, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RawCells, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

}  // namespace
