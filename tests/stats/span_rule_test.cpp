// The span a click applies in each window that chooses one, for each game, at the edges of
// the history each span needs: its own span, a fallback to the longest shorter one that fits,
// or none (the window keeps its span).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fixture.hpp"
#include "stats/span_rule.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using stats::SpanWindow;

// One click case, read by the test as the window's span table for the game, the OptionN clicked
// and the draws stored.
struct ClickRow {
    std::string name;
    SpanWindow window;
    Game game;
    int draws;    // stored
    int clicked;  // OptionN
    int applied;  // the option whose span applies; 0: none
    int start;    // its first draw
};

// A failing row says which it is.

class SpanClicks : public ::testing::TestWithParam<ClickRow> {};

// When no span applies, the start is not checked, so rows expecting option 0 put 0 there as well.
TEST_P(SpanClicks, ApplyTheLongestSpanThatFits) {
    ClickRow const& row = GetParam();
    stats::SpanOutcome const outcome =
        stats::choose_span(stats::span_table(row.window, row.game), row.clicked, row.draws);
    EXPECT_EQ(outcome.option, row.applied);
    if (row.applied != 0) {
        EXPECT_EQ(outcome.start, row.start);
    }
}

// Short names keep each table row on one line.
constexpr auto S = SpanWindow::Search;
constexpr auto A = SpanWindow::Appearance;
constexpr auto T = SpanWindow::Statistics;
constexpr auto Mini = Game::Mini;
constexpr auto L6 = Game::Loto6;
constexpr auto L7 = Game::Loto7;

// Names read clicked span "of" stored draws. A start is draws - span + 1, never below 1: LOTO6
// 1000 of 450 falls to 300 and starts at 450 - 300 + 1 = 151, while Mini 100 of 50 starts at 1.
// The edge differs by game and by click: LOTO7 keeps 500 of 500 but Mini and LOTO6 fall to 300;
// LOTO7 clicked 1000 of 500 falls to 500, yet clicked 3000 of 500 falls to 300.
INSTANTIATE_TEST_SUITE_P(
    Search, SpanClicks,
    ::testing::Values(ClickRow{"LOTO6_300_of_300_falls_to_100", S, L6, 300, 2, 1, 201},
                      ClickRow{"LOTO6_300_of_301", S, L6, 301, 2, 2, 2},
                      ClickRow{"LOTO6_1000_of_450_falls_to_300", S, L6, 450, 4, 2, 151},
                      ClickRow{"LOTO7_500_of_500", S, L7, 500, 3, 3, 1},
                      ClickRow{"LOTO7_1000_of_500_falls_to_500", S, L7, 500, 4, 3, 1},
                      ClickRow{"LOTO7_3000_of_500_falls_to_300", S, L7, 500, 5, 2, 201},
                      ClickRow{"LOTO7_3000_of_3001", S, L7, 3001, 5, 5, 2},
                      ClickRow{"Mini_500_of_500_falls_to_300", S, Mini, 500, 3, 2, 201},
                      ClickRow{"LOTO6_500_of_500_falls_to_300", S, L6, 500, 3, 2, 201},
                      ClickRow{"Mini_3000_of_1200_falls_to_1000", S, Mini, 1200, 5, 4, 201},
                      ClickRow{"LOTO6_3000_of_3000_falls_to_1000", S, L6, 3000, 5, 4, 2001},
                      ClickRow{"LOTO6_300_of_100_fits_nothing", S, L6, 100, 2, 0, 0},
                      ClickRow{"LOTO7_3000_of_100_fits_nothing", S, L7, 100, 5, 0, 0},
                      ClickRow{"LOTO6_100_of_100", S, L6, 100, 1, 1, 1},
                      ClickRow{"Mini_100_of_50_starts_at_1", S, Mini, 50, 1, 1, 1},
                      ClickRow{"LOTO7_all_of_none", S, L7, 0, 6, 6, 1}),
    testing_support::RowName{});

// LOTO6 1000 of 999 falls to 500 and starts at 999 - 500 + 1 = 500, while 1000 of 1000 keeps its
// span from draw 1; 300 of 150 falls to 100 from draw 51.
INSTANTIATE_TEST_SUITE_P(
    Appearance, SpanClicks,
    ::testing::Values(ClickRow{"Mini_300_of_300_falls_to_100", A, Mini, 300, 2, 1, 201},
                      ClickRow{"LOTO6_300_of_150_falls_to_100", A, L6, 150, 2, 1, 51},
                      ClickRow{"LOTO7_500_of_600", A, L7, 600, 3, 3, 101},
                      ClickRow{"LOTO6_500_of_500_falls_to_300", A, L6, 500, 3, 2, 201},
                      ClickRow{"LOTO6_1000_of_1000", A, L6, 1000, 4, 4, 1},
                      ClickRow{"LOTO6_1000_of_999_falls_to_500", A, L6, 999, 4, 3, 500},
                      ClickRow{"Mini_1000_of_1000_falls_to_500", A, Mini, 1000, 4, 3, 501},
                      ClickRow{"LOTO7_1000_of_1000_falls_to_500", A, L7, 1000, 4, 3, 501},
                      ClickRow{"LOTO7_1000_of_100_fits_nothing", A, L7, 100, 4, 0, 0},
                      ClickRow{"Mini_100_of_99_starts_at_1", A, Mini, 99, 1, 1, 1},
                      ClickRow{"LOTO6_all_of_1234", A, L6, 1234, 5, 5, 1}),
    testing_support::RowName{});

// Here the games split at the 100 span: Mini and LOTO7 apply it to exactly 100 draws, while LOTO6
// needs 101 and then starts at 2. Below 100 draws nothing fits, and a LOTO7 click of 300 of 100
// keeps the window's span, whereas Mini falls to 100. The option for all draws applies from draw 1
// at 480.
INSTANTIATE_TEST_SUITE_P(
    Statistics, SpanClicks,
    ::testing::Values(ClickRow{"Mini_100_of_100", T, Mini, 100, 1, 1, 1},
                      ClickRow{"Mini_300_of_100_falls_to_100", T, Mini, 100, 2, 1, 1},
                      ClickRow{"Mini_1000_of_100_falls_to_100", T, Mini, 100, 4, 1, 1},
                      ClickRow{"Mini_500_of_500", T, Mini, 500, 3, 3, 1},
                      ClickRow{"Mini_1000_of_999_falls_to_500", T, Mini, 999, 4, 3, 500},
                      ClickRow{"Mini_100_of_99_fits_nothing", T, Mini, 99, 1, 0, 0},
                      ClickRow{"LOTO6_100_of_100_fits_nothing", T, L6, 100, 1, 0, 0},
                      ClickRow{"LOTO6_100_of_101", T, L6, 101, 1, 1, 2},
                      ClickRow{"LOTO6_300_of_300_falls_to_100", T, L6, 300, 2, 1, 201},
                      ClickRow{"LOTO6_1000_of_1001", T, L6, 1001, 4, 4, 2},
                      ClickRow{"LOTO7_100_of_100", T, L7, 100, 1, 1, 1},
                      ClickRow{"LOTO7_300_of_100_fits_nothing", T, L7, 100, 2, 0, 0},
                      ClickRow{"LOTO7_100_of_99_fits_nothing", T, L7, 99, 1, 0, 0},
                      ClickRow{"LOTO7_500_of_480_falls_to_300", T, L7, 480, 3, 2, 181},
                      ClickRow{"LOTO7_1000_of_480_falls_to_300", T, L7, 480, 4, 2, 181},
                      ClickRow{"LOTO7_100_of_1234", T, L7, 1234, 1, 1, 1135},
                      ClickRow{"LOTO7_all_of_480", T, L7, 480, 5, 5, 1}),
    testing_support::RowName{});

}  // namespace
