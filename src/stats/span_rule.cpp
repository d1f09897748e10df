#include "stats/span_rule.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace stats {
namespace {

using enum Fit;

// A table with some of its choices replaced, each by the row of the same option.
template <std::size_t N>
constexpr std::array<SpanChoice, N> with(std::array<SpanChoice, N> table, std::initializer_list<SpanChoice> rows) {
    for (SpanChoice const& row : rows)
        for (SpanChoice& choice : table)
            if (choice.option == row.option) choice = row;
    return table;
}

// The search: "100" is taken without a test when clicked; "3000" is an option of its own on
// the window, and "全剣" (all draws) is Option6.
constexpr std::array<SpanChoice, 6> kSearch{{
    {1, 100, Always, MoreThan},
    {2, 300, MoreThan, MoreThan},
    {3, 500, MoreThan, MoreThan},
    {4, 1000, MoreThan, MoreThan},
    {5, 3000, MoreThan, MoreThan},
    {6, kAllDraws, Always, Always},
}};
// LOTO7 takes "500" with exactly 500 draws, except when "3000" falls back to it.
constexpr auto kSearchLoto7 = with(kSearch, {{3, 500, AtLeast, AtLeast}, {5, 3000, MoreThan, MoreThan, true}});

// The appearance counts: "100" is taken without a test when clicked.
constexpr std::array<SpanChoice, 5> kAppearance{{
    {1, 100, Always, MoreThan},
    {2, 300, MoreThan, MoreThan},
    {3, 500, MoreThan, MoreThan},
    {4, 1000, MoreThan, MoreThan},
    {5, kAllDraws, Always, Always},
}};
// LOTO6 takes "1000" with exactly 1000 draws.
constexpr auto kAppearanceLoto6 = with(kAppearance, {{4, 1000, AtLeast, MoreThan}});

// The statistics: every span is tested, "100" too, and needs more draws than its own.
constexpr std::array<SpanChoice, 5> kStatistics{{
    {1, 100, MoreThan, MoreThan},
    {2, 300, MoreThan, MoreThan},
    {3, 500, MoreThan, MoreThan},
    {4, 1000, MoreThan, MoreThan},
    {5, kAllDraws, Always, Always},
}};
// Mini takes every span with exactly its draws.
constexpr auto kStatisticsMini = with(kStatistics, {{1, 100, AtLeast, AtLeast},
                                                    {2, 300, AtLeast, AtLeast},
                                                    {3, 500, AtLeast, AtLeast},
                                                    {4, 1000, AtLeast, AtLeast}});
// LOTO7 takes "100" with exactly 100 draws when it is clicked itself.
constexpr auto kStatisticsLoto7 = with(kStatistics, {{1, 100, AtLeast, MoreThan}});

bool fits(Fit fit, int draws, int draw_count) {
    switch (fit) {
    case Always: return true;
    case AtLeast: return draw_count >= draws;
    case MoreThan: return draw_count > draws;
    }
    return false;
}

}  // namespace

SpanTable span_table(SpanWindow window, shell::Game game) {
    switch (window) {
    case SpanWindow::Search: return game == shell::Game::Loto7 ? SpanTable(kSearchLoto7) : SpanTable(kSearch);
    case SpanWindow::Appearance:
        return game == shell::Game::Loto6 ? SpanTable(kAppearanceLoto6) : SpanTable(kAppearance);
    case SpanWindow::Statistics:
        switch (game) {
        case shell::Game::Mini: return kStatisticsMini;
        case shell::Game::Loto6: return kStatistics;
        case shell::Game::Loto7: return kStatisticsLoto7;
        }
    }
    return kStatistics;
}

SpanChoice const& span_choice(SpanTable table, int option) {
    for (SpanChoice const& c : table)
        if (c.option == option) return c;
    return table.back();
}

int span_start(SpanChoice const& choice, int draw_count) {
    if (choice.draws == kAllDraws) return 1;
    return std::max(1, draw_count - (choice.draws - 1));
}

SpanOutcome choose_span(SpanTable table, int option, int draw_count) {
    SpanChoice const& clicked = span_choice(table, option);
    if (clicked.draws == kAllDraws || fits(clicked.fit, clicked.draws, draw_count))
        return {clicked.option, span_start(clicked, draw_count)};
    // The shorter spans, longest first.
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        SpanChoice const& shorter = *it;
        if (shorter.draws == kAllDraws || shorter.draws >= clicked.draws) continue;
        Fit const fit = clicked.strict_fallbacks ? MoreThan : shorter.fallback_fit;
        if (fits(fit, shorter.draws, draw_count)) return {shorter.option, span_start(shorter, draw_count)};
    }
    return {0, 0};
}

}  // namespace stats
