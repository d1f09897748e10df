// Each press a player makes at the largest history, through the real Qt view offscreen: the
// menu's tool buttons (the list filled, a search, the appearance counts, the statistics, a
// prediction run to its selection), a list press that starts a correction and a ticket check.
// Every clock stops once the event loop has nothing left to paint. Each press stands beside a
// plain baseline over the same draws in the same run: the same data shown by bare Qt widgets.

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <array>
#include <cstdlib>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "bare_view.hpp"
#include "bench_drive.hpp"
#include "history/list_window.hpp"
#include "wincheck/check_layout.hpp"
#include "prediction/prediction_layout.hpp"
#include "prediction/prediction_window.hpp"
#include "shell/program_state.hpp"
#include "view_session.hpp"
#include "wincheck/prize_rule.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;
using bench_support::BareListWindow;
using bench_support::PlainLinesWindow;
using bench_support::PlainDraws;
using bench_support::ViewSession;
using bench_support::put2;
using bench_support::plain_line;
using bench_support::settle;
using bench_support::untimed;

// ---- 当番号: the list filled with a line for every draw ----

void ListPress(benchmark::State& st, shell::Game g) {
    ViewSession s("list", g);
    for (auto _ : st) {
        untimed(st, [&] { s.rt().close(s.game.history_form); });
        s.tool("Command3");
        settle();
    }
    ui::Form* list = s.rt().find(s.game.history_form);
    if (!list || !list->visible() || list->control<ui::ListBox>("List1").list_count() != kMaxDraws)
        st.SkipWithError("the list did not show every draw");
}

// The list refilled while it is shown, as a draw store refills the open list: line by line.
void ListRefillShown(benchmark::State& st, shell::Game g) {
    ViewSession s("refill", g);
    s.tool("Command3");
    settle();
    auto& window = s.rt().form_as<history::HistoryListWindow>(s.game.history_form);
    auto& list = window.control<ui::ListBox>("List1");
    for (auto _ : st) {
        window.show_whole_history();
        settle();
    }
    if (list.list_count() != kMaxDraws) st.SkipWithError("the list did not show every draw");
}

// The plain baseline: a window with a bare list view over a model of every draw, its last line
// selected, shown and painted; closed between runs (not timed).
void BareListPress(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    BenchDrive d("list-bare");
    PlainDraws const draws(d, shell::profile(g));
    for (auto _ : st) {
        auto bare = std::make_unique<BareListWindow>();
        bare->model->set(draws.count(), [&draws](int i) { return plain_line(draws, i + 1); });
        bare->select_last();
        bare->window->show();
        settle();
        untimed(st, [&] { bare.reset(); });
    }
}

// The plain baseline of the refill: the shown bare list's model set anew.
void BareListRefill(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    BenchDrive d("refill-bare");
    PlainDraws const draws(d, shell::profile(g));
    BareListWindow bare;
    bare.window->show();
    settle();
    for (auto _ : st) {
        bare.model->set(draws.count(), [&draws](int i) { return plain_line(draws, i + 1); });
        settle();
    }
}
// ---- A scroll step of the shown list, one line down and back ----

void scroll_step(QAbstractScrollArea& list, bool down) {
    list.verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
}

// At the largest history, and at 1,000 draws: a step costs what it shows, whatever the length.
void ListScroll(benchmark::State& st, shell::Game g, int draws = kMaxDraws) {
    ViewSession s("scroll", g, draws);
    s.tool("Command3");
    settle();
    auto* list = static_cast<QAbstractScrollArea*>(s.view.control_widget(s.game.history_form, "List1"));
    auto& model = s.control<ui::ListBox>(s.game.history_form, "List1");
    scroll_step(*list, false);  // the press selected the last line: the list stands at its end
    settle();
    int const top = model.top_index();
    bool down = false;
    for (auto _ : st) {
        down = !down;
        scroll_step(*list, !down);
        settle();
    }
    if (std::abs(model.top_index() - top) > 1 || top == 0) st.SkipWithError("the list did not scroll");
}

void BareListScroll(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    BenchDrive d("scroll-bare");
    PlainDraws const draws(d, shell::profile(g));
    BareListWindow bare;
    bare.model->set(draws.count(), [&draws](int i) { return plain_line(draws, i + 1); });
    bare.select_last();
    bare.window->show();
    settle();
    scroll_step(*bare.view, false);
    settle();
    bool down = false;
    for (auto _ : st) {
        down = !down;
        scroll_step(*bare.view, !down);
        settle();
    }
}

// The second baseline of the press: the plain scroll area that paints only its shown lines.
void PlainLinesPress(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    BenchDrive d("list-plain");
    PlainDraws const draws(d, shell::profile(g));
    for (auto _ : st) {
        auto plain = std::make_unique<PlainLinesWindow>();
        plain->view->set(draws.count(), [&draws](int i) { return plain_line(draws, i + 1); });
        plain->view->select_last();
        plain->window->show();
        settle();
        untimed(st, [&] { plain.reset(); });
    }
}

void PlainLinesScroll(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    BenchDrive d("scroll-plain");
    PlainDraws const draws(d, shell::profile(g));
    PlainLinesWindow plain;
    plain.view->set(draws.count(), [&draws](int i) { return plain_line(draws, i + 1); });
    plain.view->select_last();
    plain.window->show();
    settle();
    scroll_step(*plain.view, false);
    settle();
    bool down = false;
    for (auto _ : st) {
        down = !down;
        scroll_step(*plain.view, !down);
        settle();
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
    settle();
    for (auto _ : st) {
        s.rt().user_click(button);
        settle();
    }
    if (list.list_count() < 1 || list.list(0).substr(0, 3) != "001")
        st.SkipWithError("the search found nothing");
}

// The plain baseline: the draws whose first and third numbers are the two searched, found by a
// loop over the cells, shown in a bare list as lines of their order and the draw.
void BareSearch(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    BenchDrive d("search-bare");
    PlainDraws const draws(d, shell::profile(g));
    int const a = draws.number(kMaxDraws / 2, 0), c = draws.number(kMaxDraws / 2, 2);
    BareListWindow bare;
    bare.window->show();
    settle();
    for (auto _ : st) {
        std::vector<int> hits;
        for (int n = 1; n <= draws.count(); ++n)
            if (draws.number(n, 0) == a && draws.number(n, 2) == c) hits.push_back(n);
        bare.model->set(static_cast<int>(hits.size()), [&draws, hits](int i) {
            QString s;
            put2(s, (i + 1) / 100);
            put2(s, (i + 1) % 100);
            return s + QLatin1String("  ") + plain_line(draws, hits[static_cast<std::size_t>(i)]);
        });
        settle();
    }
}
// ---- 出現数: the appearance counts of number 1 over all draws ----

void AppearancePress(benchmark::State& st, shell::Game g) {
    ViewSession s("appearance", g);
    for (auto _ : st) {
        untimed(st, [&] { s.rt().close(s.game.appearance_form); });
        s.tool("Command5");
        settle();
    }
    ui::Form* window = s.rt().find(s.game.appearance_form);
    if (!window || !window->visible() || window->control<ui::ListBox>("List1").list_count() == 0)
        st.SkipWithError("the counts were not shown");
}

// The plain baseline: one pass over the cells counting the numbers drawn beside number 1, and
// a window with a bare list of the counts, shown and painted.
void BareAppearance(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("appearance-bare");
    PlainDraws const draws(d, game);
    for (auto _ : st) {
        std::vector<int> counts(static_cast<std::size_t>(game.highest) + 1, 0);
        for (int n = 1; n <= draws.count(); ++n)
            if (draws.number(n, 0) == 1) ++counts[static_cast<std::size_t>(draws.number(n, 1))];
        auto bare = std::make_unique<BareListWindow>();
        bare->model->set(game.highest - 1, [counts](int i) {
            QString s = QLatin1String("01-");
            put2(s, i + 2);
            return s + QLatin1String("  ") + QString::number(counts[static_cast<std::size_t>(i + 2)]);
        });
        bare->window->show();
        settle();
        untimed(st, [&] { bare.reset(); });
    }
}
// ---- 統計: the window created, its table counted over all draws and shown ----

void StatisticsPress(benchmark::State& st, shell::Game g) {
    ViewSession s("statistics", g);
    for (auto _ : st) {
        untimed(st, [&] {
            s.rt().close(s.game.statistics_form);
            s.state().menu_mode = shell::kMenuModeNone;
        });
        s.tool("Command4");
        settle();
    }
    ui::Form* window = s.rt().find(s.game.statistics_form);
    if (!window || !window->visible() || window->control<ui::ListBox>("List1").list_count() == 0)
        st.SkipWithError("the table was not shown");
}

// The plain baseline: each field's number adds one to a plain table of counts, and a window
// with a bare list of the table's lines, shown and painted.
void BareStatistics(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("statistics-bare");
    PlainDraws const draws(d, game);
    auto const fields = static_cast<std::size_t>(draws.fields);
    for (auto _ : st) {
        std::vector<int> cells((static_cast<std::size_t>(game.highest) + 1) * fields, 0);
        for (int n = 1; n <= draws.count(); ++n)
            for (std::size_t k = 0; k < fields; ++k)
                ++cells[static_cast<std::size_t>(draws.number(n, static_cast<int>(k))) * fields + k];
        auto bare = std::make_unique<BareListWindow>();
        bare->model->set(game.highest, [cells, fields](int i) {
            QString s;
            put2(s, i + 1);
            for (std::size_t k = 0; k < fields; ++k)
                s += QLatin1Char(' ') + QString::number(cells[static_cast<std::size_t>(i + 1) * fields + k]).rightJustified(5);
            return s;
        });
        bare->window->show();
        settle();
        untimed(st, [&] { bare.reset(); });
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
    settle();
    for (auto _ : st) {
        s.rt().user_click(run);
        settle();
        untimed(st, [&] {
            // The animation's 41 ticks before the one that selects.
            s.rt().advance(41 * interval);
        });
        s.rt().advance(interval);
        settle();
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
    settle();
    int index = kMaxDraws - 1;
    for (auto _ : st) {
        index = index == kMaxDraws - 1 ? kMaxDraws - 2 : kMaxDraws - 1;
        s.rt().user_select_line(list, index);
        settle();
    }
    if (s.state().menu_mode != shell::kMenuModeCorrecting) st.SkipWithError("no correction was started");
}

// The plain baseline: a line of the shown bare list selected, and its draw's numbers written
// into a box each.
void BareCorrection(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    BenchDrive d("correction-bare");
    PlainDraws const draws(d, shell::profile(g));
    BareListWindow bare;
    bare.model->set(draws.count(), [&draws](int i) { return plain_line(draws, i + 1); });
    QWidget boxes;
    std::vector<QLineEdit*> edits;
    for (int k = 0; k < draws.fields; ++k) {
        edits.push_back(new QLineEdit(&boxes));
        edits.back()->setGeometry(10 + 40 * k, 10, 32, 21);
    }
    bare.select_last();
    bare.window->show();
    boxes.show();
    settle();
    int n = kMaxDraws;
    for (auto _ : st) {
        n = n == kMaxDraws ? kMaxDraws - 1 : kMaxDraws;
        bare.view->setCurrentIndex(bare.model->index(n - 1));
        for (int k = 0; k < draws.fields; ++k) {
            QString cell;
            put2(cell, draws.number(n, k));
            edits[static_cast<std::size_t>(k)]->setText(cell);
        }
        settle();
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
    settle();
    for (auto _ : st) {
        s.rt().user_click(button);
        settle();
    }
    std::string const first = check.control<ui::Label>("Label" + std::to_string(wincheck::check_layout(g).first_result)).caption();
    if (first.empty() || first == wincheck::kNotReady) st.SkipWithError("the tickets were not checked");
}

// The plain baseline: five tickets compared with the last draw by a loop, and each ticket's
// count of matches written into a label of a shown window.
void BareTicketCheck(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("check-bare");
    PlainDraws const draws(d, game);
    QWidget window;
    window.resize(400, 300);
    std::vector<QLabel*> labels;
    for (int t = 0; t < 5; ++t) {
        labels.push_back(new QLabel(&window));
        labels.back()->setGeometry(10, 10 + 30 * t, 200, 21);
    }
    window.show();
    settle();
    std::vector<std::vector<int>> tickets;
    for (int t = 1; t <= 5; ++t) {
        std::vector<int> ticket;
        for (int c = 1; c <= game.main_count; ++c) ticket.push_back(t + 5 * (c - 1));
        tickets.push_back(ticket);
    }
    for (auto _ : st) {
        for (std::size_t t = 0; t < tickets.size(); ++t) {
            int main = 0, bonus = 0;
            for (int v : tickets[t])
                for (int k = 0; k < draws.fields; ++k)
                    if (draws.number(kMaxDraws, k) == v) ++(k < game.main_count ? main : bonus);
            labels[t]->setText(QString::number(main) + QLatin1Char('+') + QString::number(bonus));
        }
        settle();
    }
}
#define PRESS(name) \
    BENCHMARK_CAPTURE(name, Mini, shell::Game::Mini)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(name, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(name, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond)

PRESS(ListPress);
PRESS(BareListPress);
PRESS(ListRefillShown);
PRESS(BareListRefill);
PRESS(ListScroll);
BENCHMARK_CAPTURE(ListScroll, LOTO7_1000, shell::Game::Loto7, 1000)->Unit(benchmark::kMicrosecond);
PRESS(BareListScroll);
PRESS(PlainLinesPress);
PRESS(PlainLinesScroll);
PRESS(SearchPress);
PRESS(BareSearch);
PRESS(AppearancePress);
PRESS(BareAppearance);
PRESS(StatisticsPress);
PRESS(BareStatistics);
PRESS(PredictionRun);
PRESS(CorrectionPress);
PRESS(BareCorrection);
PRESS(TicketCheck);
PRESS(BareTicketCheck);

}  // namespace

