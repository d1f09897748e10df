// The candidate pool and the choice of the five rows, proven over many seeds and over every
// pair the pair boxes can accept.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "prediction/candidate_pool.hpp"
#include "rows.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name

using prediction::CandidatePool;
using prediction::Mode;
using shell::Game;

struct Pair {
    int a, b;
};

// The k-th smallest number of a candidate lies between the k-th smallest lowest and the
// k-th smallest highest number that the positions' ranges allow.
struct SortedBounds {
    std::vector<int> lows, highs;
    explicit SortedBounds(prediction::PoolRule const& rule) {
        for (int p = 0; p < rule.numbers; ++p) {
            lows.push_back(rule.ranges[static_cast<std::size_t>(p)].lowest());
            highs.push_back(rule.ranges[static_cast<std::size_t>(p)].highest());
        }
        std::ranges::sort(lows);
        std::ranges::sort(highs);
    }
    // The first candidate that breaks a bound or the order, 0 when none does.
    int first_fault(CandidatePool const& pool) const {
        for (int i = 1; i <= pool.size(); ++i) {
            auto const c = pool.candidate(i);
            for (std::size_t k = 0; k < c.size(); ++k)
                if (c[k] < lows[k] || c[k] > highs[k] || (k > 0 && c[k - 1] >= c[k])) return i;
        }
        return 0;
    }
};

struct PoolCase {
    const char* name;
    Game game;
    Mode mode;
    Pair pair;
    int runs;
};

class PoolProof : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PoolProof, EveryRunKeepsTheRangesAndShowsFiveDifferentRows) {
    auto const& c = GetParam();
    CandidatePool pool(c.game);
    SortedBounds const bounds(pool.rule());
    for (int seed = 1; seed <= c.runs; ++seed) {
        platform::Random random(static_cast<std::uint32_t>(seed));
        auto const run = prediction::build_pool(pool, random, c.mode, c.pair.a, c.pair.b);
        ASSERT_TRUE(run.started) << "seed " << seed;
        ASSERT_EQ(bounds.first_fault(pool), 0) << "seed " << seed;
        auto const rows = prediction::select_rows(pool, c.mode, c.pair.a, c.pair.b);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t s = 0; s < r; ++s)
                ASSERT_FALSE(std::ranges::equal(pool.candidate(rows[r]), pool.candidate(rows[s])))
                    << "seed " << seed << ": rows " << s + 1 << " and " << r + 1 << " repeat";
        if (c.mode != Mode::A) {
            ASSERT_TRUE(pool.fits(rows[0], c.mode, c.pair.a, c.pair.b)) << "seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PoolProof,
    ::testing::Values(PoolCase{"MiniA", Game::Mini, Mode::A, {0, 0}, 3000},
                      PoolCase{"MiniB", Game::Mini, Mode::B, {3, 5}, 3000},
                      PoolCase{"MiniC", Game::Mini, Mode::C, {3, 5}, 3000},
                      PoolCase{"Loto6A", Game::Loto6, Mode::A, {0, 0}, 2000},
                      PoolCase{"Loto6B", Game::Loto6, Mode::B, {2, 4}, 2000},
                      PoolCase{"Loto6C", Game::Loto6, Mode::C, {9, 12}, 2000},
                      PoolCase{"Loto7A", Game::Loto7, Mode::A, {0, 0}, 2000},
                      PoolCase{"Loto7B", Game::Loto7, Mode::B, {1, 3}, 2000},
                      PoolCase{"Loto7C", Game::Loto7, Mode::C, {10, 14}, 2000}),
    [](auto const& info) { return std::string(info.param.name); });

// Every pair that the boxes accept on Enter (first 1..10, second 2..14 above it), and the
// unconfirmed first numbers around them, ends every run: with a pool or a refusal.
TEST(PoolPairs, EveryPairEndsWithinTheCap) {
    for (Game game : shell::kGames)
        for (Mode mode : {Mode::B, Mode::C}) {
            CandidatePool pool(game);
            platform::Random random(7);
            for (int a = -2; a <= 14; ++a)
                for (int b = 2; b <= 14; ++b) {
                    auto const run = prediction::build_pool(pool, random, mode, a, b);
                    bool const can = prediction::check_pair(game, mode, a, b) != prediction::PairCheck::Refused;
                    EXPECT_EQ(run.started, can) << static_cast<int>(game) << "/" << static_cast<int>(mode) << " " << a
                                                << "/" << b << " after " << run.passes << " passes";
                    if (run.started && run.searched) {
                        EXPECT_GT(pool.find(mode, a, b), 0);
                    }
                }
        }
}

struct RefusalCase {
    const char* name;
    Game game;
    Mode mode;
    std::int64_t a, b;
};

class PoolRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A pair no pool can meet is refused after one pass, which leaves a drawn pool.
TEST_P(PoolRefusal, EndsAfterOnePass) {
    auto const& c = GetParam();
    CandidatePool pool(c.game);
    platform::Random random(1);
    auto const run = prediction::build_pool(pool, random, c.mode, c.a, c.b);
    EXPECT_FALSE(run.started);
    EXPECT_EQ(run.passes, 1);
    EXPECT_GT(pool.candidate(1)[0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PoolRefusal,
    ::testing::Values(RefusalCase{"MiniC10And13", Game::Mini, Mode::C, 10, 13},
                      RefusalCase{"MiniC1And12", Game::Mini, Mode::C, 1, 12},
                      RefusalCase{"Loto6C10And13", Game::Loto6, Mode::C, 10, 13},
                      RefusalCase{"Loto7C13And14", Game::Loto7, Mode::C, 13, 14},
                      RefusalCase{"MiniBNegativeFirst", Game::Mini, Mode::B, -5, 9},
                      RefusalCase{"Loto7CNegativeFirst", Game::Loto7, Mode::C, -1, 3},
                      RefusalCase{"FirstAt15", Game::Loto6, Mode::B, 15, 20},
                      RefusalCase{"SecondNotAbove", Game::Loto6, Mode::B, 7, 7},
                      RefusalCase{"Beyond16Bits", Game::Loto6, Mode::B, 3, 999999999999},
                      RefusalCase{"FirstBeyond16Bits", Game::Loto6, Mode::C, -70000, 0}),
    [](auto const& info) { return std::string(info.param.name); });

// Mode C's reachable pairs in Mini, against every assignment the ranges allow.
TEST(PoolPairs, ReachableMiniPairsMatchEveryPossibleCandidate) {
    auto const& rule = prediction::pool_rule(Game::Mini);
    std::vector<std::vector<bool>> seen(32, std::vector<bool>(32));
    std::array<int, 5> v{};
    auto const& r = rule.ranges;
    for (v[0] = r[0].lowest(); v[0] <= r[0].highest(); ++v[0])
        for (v[1] = r[1].lowest(); v[1] <= r[1].highest(); ++v[1])
            for (v[2] = r[2].lowest(); v[2] <= r[2].highest(); ++v[2])
                for (v[3] = r[3].lowest(); v[3] <= r[3].highest(); ++v[3])
                    for (v[4] = r[4].lowest(); v[4] <= r[4].highest(); ++v[4]) {
                        auto s = v;
                        std::ranges::sort(s);
                        if (std::adjacent_find(s.begin(), s.end()) == s.end()) seen[s[0]][s[1]] = true;
                    }
    for (int a = 1; a < 32; ++a)
        for (int b = a + 1; b < 32; ++b) EXPECT_EQ(prediction::reachable(Game::Mini, Mode::C, a, b), seen[a][b]) << a << "/" << b;
}

// Hand-made pools show how the rows go on from each other.
struct SelectCase {
    const char* name;
    Mode mode;
    Pair pair;
    std::vector<std::pair<int, std::array<std::int16_t, 5>>> candidates;  // the others all differ
    std::array<int, 5> rows;
};

class Selection : public ::testing::TestWithParam<SelectCase> {};

TEST_P(Selection, TakesTheRowsInOrder) {
    auto const& c = GetParam();
    CandidatePool pool(Game::Mini);
    for (int i = 1; i <= pool.size(); ++i) {
        std::array<std::int16_t, 5> n{};
        for (int k = 0; k < 4; ++k) n[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(20 + k);
        n[4] = static_cast<std::int16_t>(30 + i);  // every candidate its own
        pool.set_candidate(i, n);
    }
    for (auto const& [i, numbers] : c.candidates) pool.set_candidate(i, numbers);
    EXPECT_EQ(prediction::select_rows(pool, c.mode, c.pair.a, c.pair.b), c.rows);
}

std::array<std::int16_t, 5> const kSame{1, 2, 3, 4, 5};

INSTANTIATE_TEST_SUITE_P(
    Pools, Selection,
    ::testing::Values(
        SelectCase{"ModeAFromCandidate1", Mode::A, {0, 0}, {}, {1, 2, 3, 4, 5}},
        SelectCase{"RepeatsArePassedOver", Mode::A, {0, 0}, {{1, kSame}, {2, kSame}, {3, kSame}}, {1, 4, 5, 6, 7}},
        SelectCase{"ModeCFindsThePair", Mode::C, {3, 5}, {{17, {3, 5, 9, 10, 11}}}, {17, 18, 19, 20, 21}},
        // Row 1 near the end: row 2 starts again at 2 once it reaches N - 5, row 3 at 3 at N - 10.
        SelectCase{"LateRow1Restarts", Mode::B, {2, 3}, {{44, {1, 2, 9, 10, 11}}}, {44, 2, 3, 4, 5}},
        // No candidate meets the pair: row 1 is candidate 1 after one round.
        SelectCase{"NoFitTakesCandidate1", Mode::C, {7, 8}, {}, {1, 2, 3, 4, 5}},
        // Candidate N is never examined.
        SelectCase{"CandidateNIsNotSearched", Mode::C, {7, 8}, {{50, {7, 8, 9, 10, 11}}}, {1, 2, 3, 4, 5}}),
    [](auto const& info) { return std::string(info.param.name); });

// When every candidate of a row's round repeats a row above, the row takes candidate 1.
TEST(Selection, ARoundWithoutANewRowEndsOnCandidate1) {
    CandidatePool pool(Game::Mini);
    for (int i = 1; i <= pool.size(); ++i) pool.set_candidate(i, kSame);
    EXPECT_EQ(prediction::select_rows(pool, Mode::A, 0, 0), (std::array<int, 5>{1, 1, 1, 1, 1}));
}

TEST(RandomReseed, NeverRepeatsTheSequenceBeforeAndRepeatsForASeed) {
    platform::Clock clock(platform::DateTime{2024, 6, 14, 19, 5, 33});
    platform::Random one(5, &clock), two(5, &clock);
    std::vector<double> previous;
    for (int pass = 0; pass < 2000; ++pass) {
        one.reseed();
        two.reseed();
        std::vector<double> run;
        for (int k = 0; k < 8; ++k) run.push_back(one.next());
        for (double r : run) ASSERT_EQ(r, two.next());
        ASSERT_NE(run, previous) << "pass " << pass;
        previous = run;
    }
}

}  // namespace
