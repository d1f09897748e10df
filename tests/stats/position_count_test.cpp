// The per-position count against a plain loop over the draws' digit texts, and the span starts,
// labels, entries and list lines of the statistics windows, from tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draws.hpp"
#include "fixture.hpp"
#include "shell/draw_history.hpp"
#include "stats/position_count.hpp"
#include "stats/span_rule.hpp"
#include "stats/statistics_span.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;

// The same draws are kept twice: as digit texts for the oracle to parse, and as the history table
// that count_positions reads; draw d's text sits at index d - 1.
struct History {
    std::vector<std::string> digits;  // draw d at d - 1
    shell::DrawHistory table;
};

History make_history(shell::GameProfile const& game, int count) {
    History h;
    // The seed depends only on count, so rows with different counts start from different seeds.
    std::uint32_t seed = 777u + static_cast<std::uint32_t>(count);
    // Asks for count + 1 rows, one more than the draws committed below; with count 0 nothing is
    // committed and every cell must stay 0.
    h.table.reset(game.fields(), count + 1);
    for (int d = 1; d <= count; ++d) {
        h.digits.push_back(testing_support::make_draw(game, seed));
        h.table.commit(d, h.digits.back());
    }
    return h;
}

// The oracle: for every draw of the span, the two digits of each field name the cell it adds to.
std::vector<std::vector<int>> oracle(shell::GameProfile const& game, History const& h, int first, int last) {
    // Indexed directly by number and field, so row 0 and column 0 stay zero, and the comparison
    // below holds count_positions to zeros there too.
    std::vector<std::vector<int>> cells(static_cast<std::size_t>(game.highest) + 1,
                                        std::vector<int>(static_cast<std::size_t>(game.fields()) + 1, 0));
    for (int d = first; d <= last; ++d) {
        std::string const& digits = h.digits[static_cast<std::size_t>(d - 1)];
        for (int k = 1; k <= game.fields(); ++k) {
            // Field k is the two characters at 2 * (k - 1): field 3 is substr(4, 2), and "07"
            // parses to 7; this relies on every generated number lying within 0..highest.
            int const n = std::stoi(digits.substr(static_cast<std::size_t>(2 * (k - 1)), 2));
            ++cells[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
        }
    }
    return cells;
}

struct CountRow {
    Game game;
    int draws;
    std::string name;
};

class PositionCount : public ::testing::TestWithParam<CountRow> {};

TEST_P(PositionCount, EverySpanOptionMatchesThePlainLoopCellForCell) {
    shell::GameProfile const& game = shell::profile(GetParam().game);
    int const count = GetParam().draws;
    History const h = make_history(game, count);
    for (stats::SpanChoice const& span : stats::span_table(stats::SpanWindow::Statistics, GetParam().game)) {
        // Options longer than the history start at draw 1, as the span rules below show, so every
        // option is compared even for 0 or 99 draws.
        int const first = stats::span_start(span, count);
        stats::PositionCountTable const table =
            stats::count_positions(h.table, first, count, game.highest, game.fields());
        auto const expected = oracle(game, h, first, count);
        // Mismatches are tallied over the whole grid, so a failing option reports one line with
        // its option and start instead of one per cell.
        int mismatches = 0;
        for (int n = 0; n <= game.highest; ++n)
            for (int k = 0; k <= game.fields(); ++k)
                if (table.cell(n, k) != expected[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]) ++mismatches;
        EXPECT_EQ(mismatches, 0) << "option " << span.option << " from draw " << first;
    }
}

std::vector<CountRow> count_rows() {
    std::vector<CountRow> rows;
    // Zero draws leaves the history empty; 99, 100 and 101 sit around option 1's 100-draw span;
    // 32767 is the largest value a std::int16_t holds.
    for (Game g : shell::kGames)
        for (int draws : {0, 99, 100, 101, 300, 32767})
            rows.push_back({g, draws, std::string(shell::profile(g).name) + "_" + std::to_string(draws)});
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Histories, PositionCount, ::testing::ValuesIn(count_rows()), testing_support::RowName{});

TEST(PositionCountCells, LiveTextsCountByTheirLeadingNumberAndOthersNowhere) {
    shell::DrawHistory h;
    h.reset(9, 4);
    h.commit(1, "010203040506070512");
    h.commit(2, "010203040506070512");
    h.set_column(8, 2, "7 ");  // a live cell as an entry box may leave it
    h.set_column(1, 2, "");    // an emptied cell counts nowhere
    h.commit(3, "990203040506073812");  // values outside 1..37 count nowhere
    // The range -5..40 runs past both ends of three draws; the counts below show exactly those
    // three draws counted.
    stats::PositionCountTable const t = stats::count_positions(h, -5, 40, 37, 9);
    EXPECT_EQ(t.cell(1, 1), 1);
    // Field 8 reads 05 in draw 1, 7 after the edit in draw 2, and 38, above 37, in draw 3, so 5
    // and 7 get one each; field 9 reads 12 in all three draws.
    EXPECT_EQ(t.cell(5, 8), 1);
    EXPECT_EQ(t.cell(7, 8), 1);
    EXPECT_EQ(t.cell(12, 9), 3);
    EXPECT_EQ(t.cell(0, 1) + t.cell(0, 8), 0);
}

TEST(SpanRules, StartsNeverBeforeDrawOneAndLabelsCarryTheirBlanks) {
    struct Case {
        int option, draws, start;
        std::string label;
    };
    // Option 1 covers the last 100 draws (1234 - 100 + 1 = 1135) and option 2 the last 300 (480 -
    // 300 + 1 = 181); a span longer than the history starts at draw 1.
    Case const cases[] = {
        {1, 1234, 1135, " 1135 - 1234"}, {2, 480, 181, " 181 - 480"}, {5, 1234, 1, " 1 - 1234"},
        {1, 101, 2, " 2 - 101"},         {3, 50, 1, " 1 - 50"},       {4, 0, 1, " 1 - 0"},
    };
    stats::SpanTable const table = stats::span_table(stats::SpanWindow::Statistics, Game::Loto6);
    for (Case const& c : cases) {
        int const start = stats::span_start(stats::span_choice(table, c.option), c.draws);
        EXPECT_EQ(start, c.start) << c.option << " of " << c.draws;
        EXPECT_EQ(stats::span_label(start, c.draws), c.label);
    }
    // A negative start takes its minus sign where a positive start has its leading blank.
    EXPECT_EQ(stats::span_label(-449, 50), "-449 - 50");
}

TEST(SpanRules, OnlyTheFiveEntryTextsNameAnOption) {
    struct Case {
        std::string_view entry;
        int option;
    };
    // Only the five exact texts map to options 1 to 5; empty, short, unknown or padded entries all
    // give option 5.
    for (auto [entry, option] : {Case{"10000", 1}, {"20000", 2}, {"30000", 3}, {"40000", 4}, {"50000", 5}, {"", 5},
                                 {"1", 5}, {"60000", 5}, {" 10000", 5}, {"x0000", 5}, {"10000 ", 5}})
        EXPECT_EQ(stats::stored_option(entry), option) << '"' << entry << '"';
}

TEST(StatisticsLine, PatternsKeepEveryDigitOfALargeCount) {
    stats::PositionCountTable t(31, 6);
    for (int i = 0; i < 12; ++i) t.add(7, 1);
    for (int i = 0; i < 9; ++i) t.add(7, 2);
    for (int i = 0; i < 3; ++i) t.add(7, 3);
    for (int i = 0; i < 4; ++i) t.add(7, 6);
    for (int i = 0; i < 112; ++i) t.add(31, 1);
    struct Case {
        int n;
        bool wide;
        std::string line;
    };
    // Compact lines pad counts to two digits and wide ones to three, yet a compact 112 keeps all
    // three digits.
    for (auto const& c : {Case{7, false, "07) 12 09 03 00 00 04"}, {7, true, "007) 012 009 003 000 000 004"},
                          {31, false, "31) 112 00 00 00 00 00"}, {31, true, "031) 112 000 000 000 000 000"}})
        EXPECT_EQ(stats::statistics_line(t, c.n, c.wide), c.line);
}

}  // namespace
