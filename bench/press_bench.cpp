// Each press a player makes at the largest history, through the real Qt view offscreen: the
// menu's tool buttons (the list filled, a search, the appearance counts, the statistics, a
// prediction run to its selection), a list press that starts a correction and a ticket check.
// Each stands beside the plain computation it rests on, over the same history, in the same run.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_drive.hpp"
#include "history/entry_rules.hpp"
#include "history/list_window.hpp"
#include "wincheck/check_layout.hpp"
#include "prediction/prediction_layout.hpp"
#include "prediction/prediction_window.hpp"
#include "shell/program_state.hpp"
#include "stats/appearance_count.hpp"
#include "stats/search_rule.hpp"
#include "view_session.hpp"
#include "wincheck/prize_rule.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;
using bench_support::ViewSession;

// ---- 当番号: the list filled with a line for every draw ----

void ListPress(benchmark::State& st, shell::Game g) {
    ViewSession s("list", g);
    for (auto _ : st) {
        st.PauseTiming();
        s.rt().close(s.game.history_form);
        ViewSession::settle();
        st.ResumeTiming();
        s.tool("Command3");
        ViewSession::settle();
    }
    ui::Form* list = s.rt().find(s.game.history_form);
    if (!list || !list->visible() || list->control<ui::ListBox>("List1").list_count() != kMaxDraws)
        st.SkipWithError("the list did not show every draw");
}

// The list refilled while it is shown, as a draw store refills the open list: line by line.
void ListRefillShown(benchmark::State& st, shell::Game g) {
    ViewSession s("refill", g);
    s.tool("Command3");
    ViewSession::settle();
    auto& window = s.rt().form_as<history::HistoryListWindow>(s.game.history_form);
    auto& list = window.control<ui::ListBox>("List1");
    for (auto _ : st) {
        window.show_whole_history();
        ViewSession::settle();
    }
    if (list.list_count() != kMaxDraws) st.SkipWithError("the list did not show every draw");
}

void PlainListLines(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("list-plain");
    shell::ProgramState const state = d.loaded(game);
    std::vector<std::string> lines;
    for (auto _ : st) {
        lines.clear();
        for (int n = 1; n <= kMaxDraws; ++n) lines.push_back(history::history_list_line(n, state.history.draw_line(n)));
        benchmark::DoNotOptimize(lines.data());
    }
}

// ---- 検索: a search over all draws with two slots filled ----

// The first and third numbers of the middle draw: a search that finds it and its like.
std::vector<std::string> search_slots(shell::DrawHistory const& history, int slots) {
    std::vector<std::string> texts(static_cast<std::size_t>(slots));
    texts[0] = history.column(1, kMaxDraws / 2);
    texts[2] = history.column(3, kMaxDraws / 2);
    return texts;
}

void SearchPress(benchmark::State& st, shell::Game g) {
    ViewSession s("search", g);
    s.tool("Command1");
    ui::Form& search = s.form(s.game.search_form);
    int slots = 0;
    while (search.find_control("Text" + std::to_string(slots + 1))) ++slots;
    std::vector<std::string> const texts = search_slots(s.state().history, slots);
    for (int k = 1; k <= slots; ++k)
        search.control<ui::TextBox>("Text" + std::to_string(k)).set_text(texts[static_cast<std::size_t>(k - 1)]);
    auto& button = search.control<ui::CommandButton>("Command1");
    auto& list = search.control<ui::ListBox>("List1");
    ViewSession::settle();
    for (auto _ : st) {
        s.rt().user_click(button);
        ViewSession::settle();
    }
    if (list.list_count() < 1 || list.list(0).substr(0, 3) != "001")
        st.SkipWithError("the search found nothing");
}

// The plain baseline: the draws whose columns hold the two texts, and their lines.
void PlainSearch(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("search-plain");
    shell::ProgramState const state = d.loaded(game);
    std::vector<std::string> const texts = search_slots(state.history, 3);
    std::vector<std::string> lines;
    for (auto _ : st) {
        lines.clear();
        for (int n = 1; n <= kMaxDraws; ++n)
            if (state.history.column(1, n) == texts[0] && state.history.column(3, n) == texts[2])
                lines.push_back(stats::hit_line(static_cast<int>(lines.size()) + 1, n, state.history.draw_line(n)));
        benchmark::DoNotOptimize(lines.data());
    }
}

// ---- 出現数: the appearance counts of number 1 over all draws ----

void AppearancePress(benchmark::State& st, shell::Game g) {
    ViewSession s("appearance", g);
    for (auto _ : st) {
        st.PauseTiming();
        s.rt().close(s.game.appearance_form);
        ViewSession::settle();
        st.ResumeTiming();
        s.tool("Command5");
        ViewSession::settle();
    }
    ui::Form* window = s.rt().find(s.game.appearance_form);
    if (!window || !window->visible() || window->control<ui::ListBox>("List1").list_count() == 0)
        st.SkipWithError("the counts were not shown");
}

// The plain baseline: one pass over the draws, the first two cells read as numbers.
void PlainPairCount(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("appearance-plain");
    shell::ProgramState const state = d.loaded(game);
    for (auto _ : st) {
        std::vector<int> counts(static_cast<std::size_t>(game.highest), 0);
        for (int n = 1; n <= kMaxDraws; ++n) {
            std::string_view const a = state.history.column(1, n), b = state.history.column(2, n);
            if ((a[0] - '0') * 10 + (a[1] - '0') != 1) continue;
            int const m = (b[0] - '0') * 10 + (b[1] - '0');
            if (m > 1) ++counts[static_cast<std::size_t>(m - 1)];
        }
        benchmark::DoNotOptimize(counts.data());
    }
}

// ---- 統計: the window created, its table counted over all draws and shown ----

void StatisticsPress(benchmark::State& st, shell::Game g) {
    ViewSession s("statistics", g);
    for (auto _ : st) {
        st.PauseTiming();
        s.rt().close(s.game.statistics_form);
        s.state().menu_mode = shell::kMenuModeNone;
        ViewSession::settle();
        st.ResumeTiming();
        s.tool("Command4");
        ViewSession::settle();
    }
    ui::Form* window = s.rt().find(s.game.statistics_form);
    if (!window || !window->visible() || window->control<ui::ListBox>("List1").list_count() == 0)
        st.SkipWithError("the table was not shown");
}

// The plain baseline: each field's two digits add one to a plain array of counts.
void PlainPositionCount(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("statistics-plain");
    shell::ProgramState const state = d.loaded(game);
    auto const fields = static_cast<std::size_t>(game.fields());
    for (auto _ : st) {
        std::vector<std::int16_t> cells((static_cast<std::size_t>(game.highest) + 1) * (fields + 1), 0);
        for (int n = 1; n <= kMaxDraws; ++n)
            for (std::size_t k = 0; k < fields; ++k) {
                std::string_view const c = state.history.column(static_cast<int>(k) + 1, n);
                ++cells[static_cast<std::size_t>((c[0] - '0') * 10 + (c[1] - '0')) * (fields + 1) + k + 1];
            }
        benchmark::DoNotOptimize(cells.data());
    }
}

// ---- 予想: the run's press and the tick that selects the five rows ----

// The press and the selecting tick are two frames; their sum is timed, so each stays below it.
void PredictionRun(benchmark::State& st, shell::Game g) {
    ViewSession s("prediction", g);
    s.tool("Command2");
    auto& window = s.rt().form_as<prediction::PredictionWindow>(s.game.prediction_form);
    auto& run = window.control<ui::CommandButton>("Command1");
    int const interval = prediction::prediction_layout(g).timer3_interval;
    ViewSession::settle();
    for (auto _ : st) {
        s.rt().user_click(run);
        ViewSession::settle();
        st.PauseTiming();
        // The animation's 41 ticks before the one that selects.
        s.rt().advance(41 * interval);
        ViewSession::settle();
        st.ResumeTiming();
        s.rt().advance(interval);
        ViewSession::settle();
    }
    if (window.control<ui::Timer>("Timer3").enabled_timer() || window.cell(5, 1).caption().empty())
        st.SkipWithError("the run did not come to its selection");
}

// PlainDraws (prediction_bench.cpp) is the baseline: the random draws one pass takes.

// ---- A list press that starts a correction ----

// Two lines in turn, so that each press starts a correction rather than ending one.
void CorrectionPress(benchmark::State& st, shell::Game g) {
    ViewSession s("correction", g);
    s.tool("Command3");
    auto& list = s.control<ui::ListBox>(s.game.history_form, "List1");
    ViewSession::settle();
    int index = kMaxDraws - 1;
    for (auto _ : st) {
        index = index == kMaxDraws - 1 ? kMaxDraws - 2 : kMaxDraws - 1;
        s.rt().user_select_line(list, index);
        ViewSession::settle();
    }
    if (s.state().menu_mode != shell::kMenuModeCorrecting) st.SkipWithError("no correction was started");
}

// The plain baseline: the pressed draw's line and its fields cut out of it.
void PlainDrawFields(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("correction-plain");
    shell::ProgramState const state = d.loaded(game);
    std::array<std::string, 9> fields;
    int n = kMaxDraws;
    for (auto _ : st) {
        n = n == kMaxDraws ? kMaxDraws - 1 : kMaxDraws;
        std::string const line = state.history.draw_line(n);
        for (int k = 0; k < game.fields(); ++k) fields[static_cast<std::size_t>(k)] = line.substr(3 * static_cast<std::size_t>(k), 2);
        benchmark::DoNotOptimize(fields.data());
    }
}

// ---- A ticket check: five tickets against the draw the list handed over ----

std::vector<std::string> ticket_of(shell::GameProfile const& game, int t) {
    std::vector<std::string> cells;
    for (int c = 1; c <= game.main_count; ++c) cells.push_back(shell::format_2(t + 5 * (c - 1)));
    return cells;
}

void TicketCheck(benchmark::State& st, shell::Game g) {
    ViewSession s("check", g);
    s.tool("Command3");
    s.click(s.game.history_form, "Command4");
    s.rt().user_select_line(s.control<ui::ListBox>(s.game.history_form, "List1"), kMaxDraws - 1);
    ui::Form& check = s.form(s.game.check_form);
    for (int t = 1; t <= 5; ++t) {
        std::vector<std::string> const cells = ticket_of(s.game, t);
        for (int c = 1; c <= s.game.main_count; ++c)
            check.control<ui::TextBox>("Text" + std::to_string(2 + s.game.main_count * (t - 1) + (c - 1)))
                .set_text(cells[static_cast<std::size_t>(c - 1)]);
    }
    auto& button = check.control<ui::CommandButton>("Command1");
    ViewSession::settle();
    for (auto _ : st) {
        s.rt().user_click(button);
        ViewSession::settle();
    }
    std::string const first = check.control<ui::Label>("Label" + std::to_string(wincheck::check_layout(g).first_result)).caption();
    if (first.empty() || first == wincheck::kNotReady) st.SkipWithError("the tickets were not checked");
}

// The plain baseline: the prize rule over the same five tickets and the same draw.
void PlainTicketResults(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("check-plain");
    shell::ProgramState const state = d.loaded(game);
    std::vector<std::string> winning;
    for (int k = 1; k <= game.fields(); ++k) winning.emplace_back(state.history.column(k, kMaxDraws));
    std::vector<std::vector<std::string>> tickets;
    for (int t = 1; t <= 5; ++t) tickets.push_back(ticket_of(game, t));
    for (auto _ : st) {
        for (auto const& ticket : tickets) benchmark::DoNotOptimize(wincheck::ticket_result(game, winning, ticket));
    }
}

#define PRESS(name) \
    BENCHMARK_CAPTURE(name, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(name, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(name, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond)

PRESS(ListPress);
PRESS(ListRefillShown);
PRESS(PlainListLines);
PRESS(SearchPress);
PRESS(PlainSearch);
PRESS(AppearancePress);
PRESS(PlainPairCount);
PRESS(StatisticsPress);
PRESS(PlainPositionCount);
PRESS(PredictionRun);
PRESS(CorrectionPress);
PRESS(PlainDrawFields);
PRESS(TicketCheck);
PRESS(PlainTicketResults);

}  // namespace

