// The search and the pair count against a second, deliberately simple implementation: nested
// loops over the draws, on the fixture histories of the three games, with every pattern of
// filled and skipped slots and the start of every span option.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rows.hpp"
#include "shell/text_format.hpp"
#include "stats/appearance_count.hpp"
#include "stats/search_rule.hpp"
#include "stats_fixture.hpp"

namespace stats_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;

std::vector<int> oracle_search(shell::DrawHistory const& h, std::vector<std::string> const& slots, int first, int last) {
    std::vector<int> hits;
    bool any = false;
    for (auto const& s : slots) any = any || !s.empty();
    if (!any) return hits;
    for (int d = first < 1 ? 1 : first; d <= last; ++d) {
        bool hit = true;
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (!slots[k].empty() && std::string(h.column(static_cast<int>(k) + 1, d)) != slots[k]) hit = false;
        if (hit) hits.push_back(d);
    }
    return hits;
}

int oracle_pair(shell::DrawHistory const& h, int n, int m, int first, int last) {
    int count = 0;
    for (int d = first < 1 ? 1 : first; d <= last; ++d)
        if (shell::text_value(h.column(1, d)) == n && shell::text_value(h.column(2, d)) == m) ++count;
    return count;
}

// The starts the span options give at the fixture's 1000 draws, clamped, and one below draw 1.
constexpr int kStarts[] = {901, 701, 501, 1, -1999, 1, 0, 1001};

class Oracle : public ::testing::TestWithParam<Game> {};
INSTANTIATE_TEST_SUITE_P(Games, Oracle, ::testing::ValuesIn(shell::kGames),
                         [](auto const& info) { return std::string(shell::profile(info.param).name); });

TEST_P(Oracle, SearchMatchesNestedLoopsForEveryPatternOfSlots) {
    shell::GameProfile const& game = shell::profile(GetParam());
    shell::DrawHistory const h = fixture_history(game);
    std::mt19937 random(static_cast<unsigned>(game.index()) + 7);
    int const k_slots = game.main_count;
    int checked_hits = 0;
    for (unsigned mask = 1; mask < (1u << k_slots); ++mask) {
        // The numbers of a random stored draw, so that most patterns find something; every
        // fourth pattern takes a random number instead, which mostly finds nothing.
        int const d = 1 + static_cast<int>(random() % kFixtureDraws);
        std::vector<std::string> slots(static_cast<std::size_t>(k_slots));
        for (int k = 0; k < k_slots; ++k)
            if (mask & (1u << k))
                slots[static_cast<std::size_t>(k)] =
                    mask % 4 == 0 ? shell::format_2(1 + static_cast<int>(random() % static_cast<unsigned>(game.highest)))
                                  : std::string(h.column(k + 1, d));
        for (int first : kStarts) {
            auto const hits = stats::search_positions(h, slots, first, kFixtureDraws);
            ASSERT_EQ(hits, oracle_search(h, slots, first, kFixtureDraws)) << game.name << " mask " << mask << " from " << first;
            checked_hits += static_cast<int>(hits.size());
        }
    }
    EXPECT_GT(checked_hits, 1000) << "the patterns should find draws";
    EXPECT_TRUE(stats::search_positions(h, std::vector<std::string>(static_cast<std::size_t>(k_slots)), 1, 1000).empty());
}

TEST_P(Oracle, PairCountMatchesNestedLoopsForEveryFirstNumberAndSpan) {
    shell::GameProfile const& game = shell::profile(GetParam());
    shell::DrawHistory const h = fixture_history(game);
    int const r = game.highest;
    for (int first : kStarts) {
        for (int n = -1; n <= r + 1; ++n) {
            stats::PairCounts const got = stats::count_pairs(h, n, first, kFixtureDraws, r);
            if (n < 0 || n > r) {
                EXPECT_TRUE(got.counts.empty()) << game.name << " N " << n;
                continue;
            }
            ASSERT_EQ(got.counts.size(), static_cast<std::size_t>(r - n + 1)) << game.name << " N " << n;
            for (int k = 1; k <= r - n; ++k)
                ASSERT_EQ(got.counts[static_cast<std::size_t>(k)], oracle_pair(h, n, n + k, first, kFixtureDraws))
                    << game.name << " N " << n << " k " << k << " from " << first;
        }
    }
}

// Cells that are not numbers take part as their texts: a damaged record, a cell typed with one
// digit or emptied, a draw not stored. Both rules still agree with the nested loops, which read
// every cell as text.
TEST_P(Oracle, CellsThatAreNotNumbersCountAndMatchByTheirText) {
    shell::GameProfile const& game = shell::profile(GetParam());
    shell::DrawHistory h = fixture_history(game);
    std::string damaged(h.record_text(20));
    damaged[1] = 'x';                             // "0x": text that reads 0
    h.commit(20, damaged);
    std::string blank_first(h.record_text(21));
    blank_first[0] = blank_first[1] = '\0';       // a stored draw with an empty first cell
    h.commit(21, blank_first);
    h.set_column(1, 22, "1 ");                    // reads 1, but is not the text "01"
    h.set_column(2, 22, "5");
    h.set_column(1, 23, "");
    h.clear_draw(24);
    int const r = game.highest;
    h.set_column(1, 26, "01");                    // a second number that no ascending draw holds:
    h.set_column(2, 26, std::to_string(r));       // the game's highest
    h.set_column(1, 27, "01");                    // a first number beside a second cell of text
    h.set_column(2, 27, "5 ");                    // that reads 5
    for (int n = 0; n <= r; ++n) {
        stats::PairCounts const got = stats::count_pairs(h, n, 1, kFixtureDraws, r);
        for (int k = 1; k <= r - n; ++k)
            ASSERT_EQ(got.counts[static_cast<std::size_t>(k)], oracle_pair(h, n, n + k, 1, kFixtureDraws))
                << game.name << " N " << n << " k " << k;
    }
    auto const slots_of = [&](int d) {
        std::vector<std::string> slots(static_cast<std::size_t>(game.main_count));
        slots[0] = h.column(1, d);
        slots[1] = h.column(2, d);
        return slots;
    };
    for (int d : {20, 22, 25}) {
        std::vector<std::string> const slots = slots_of(d);
        auto const hits = stats::search_positions(h, slots, 1, kFixtureDraws);
        EXPECT_EQ(hits, oracle_search(h, slots, 1, kFixtureDraws)) << game.name << " draw " << d;
        EXPECT_TRUE(std::find(hits.begin(), hits.end(), d) != hits.end()) << game.name << " draw " << d;
    }
    // The typed "1 " and "5" are not the texts "01" and "05", though they read as those numbers.
    EXPECT_TRUE(stats::search_positions(h, std::vector<std::string>{"01", "05"}, 22, 22).empty()) << game.name;
}

TEST(SearchTexts, LinesAndSlotForms) {
    struct Case {
        std::string got, want;
    };
    Case const cases[] = {
        {stats::hit_line(7, 123, "03 11 19 25 33 41 07"), "007 0123  03 11 19 25 33 41 07"},
        {stats::hit_line(1000, 10001, "01 02"), "1000 10001  01 02"},
        {stats::pair_line(3, 5, 7), "03) 05=08--07"},
        {stats::pair_line(1, 0, 123), "01) 00=01--123"},
        {stats::slot_form("5"), "05"},
        {stats::slot_form("12"), "12"},
        {stats::slot_form(""), ""},
        {stats::slot_form("x7"), "x7"},
    };
    for (Case const& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace stats_test
