// One run's pool generation per game against a plain loop that draws as many numbers from
// the same source: what the ranges, the redraws' tests and the sort cost on top.

#include <benchmark/benchmark.h>

#include "prediction/candidate_pool.hpp"

namespace {

using prediction::CandidatePool;

void PoolRun(benchmark::State& state, shell::Game game) {
    CandidatePool pool(game);
    platform::Random random(1);
    for (auto _ : state) {
        auto const run = prediction::build_pool(pool, random, prediction::Mode::A, 0, 0);
        benchmark::DoNotOptimize(run);
        benchmark::DoNotOptimize(pool.candidate(1).data());
    }
}

void PlainDraws(benchmark::State& state, shell::Game game) {
    // As many values as a pass takes, redraws included.
    CandidatePool pool(game);
    platform::Random counting(1);
    int const draws = pool.pass(counting);
    platform::Random random(1);
    for (auto _ : state) {
        random.reseed();
        double sum = 0;
        for (int k = 0; k < draws; ++k) sum += random.next();
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK_CAPTURE(PoolRun, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainDraws, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PoolRun, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainDraws, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PoolRun, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainDraws, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

}  // namespace
