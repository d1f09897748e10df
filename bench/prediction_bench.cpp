// One run's pool generation per game against a plain loop over as many random values as a
// pass takes, made before the loop: what drawing them, the ranges, the redraws' tests and the
// sort cost on top of reading that many values.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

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

// The plain baseline: the values in [0, 1) that one pass takes, redraws included, each turned
// into a number 1..highest as plain code does it.
void PlainDraws(benchmark::State& state, shell::Game game) {
    std::vector<double> values;
    {
        CandidatePool pool(game);
        platform::Random counting(1);
        values.resize(static_cast<std::size_t>(pool.pass(counting)));
    }
    std::mt19937 source(1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double& v : values) v = unit(source);
    int const highest = shell::profile(game).highest;
    for (auto _ : state) {
        int sum = 0;
        for (double const v : values) sum += 1 + static_cast<int>(v * highest);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["values"] = static_cast<double>(values.size());
}

BENCHMARK_CAPTURE(PoolRun, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainDraws, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PoolRun, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainDraws, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PoolRun, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainDraws, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

}  // namespace
