// A game switch through the real Qt view, offscreen: the model's work and the view's
// mirroring of every change, with 32,767 draws stored.

#include <benchmark/benchmark.h>

#include "shell/start_window.hpp"
#include "app/program.hpp"
#include "bench_drive.hpp"
#include "paint_settle.hpp"
#include "qtview/application.hpp"
#include "qtview/qt_view.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;

void ViewGameSwitch(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("view-switch");
    app::Program p(d.t.options());
    qtview::QtView view(p.runtime());
    p.start();
    ui::Runtime& rt = p.runtime();
    auto& button = rt.form("Form1").control<ui::CommandButton>(std::string(shell::StartWindow::game_button(game.game)));
    for (auto _ : st) {
        rt.user_click(button);
        // What the event loop does next belongs to the switch too, to the menu painted.
        bench_support::settle();
    }
    if (p.state().count(g) != kMaxDraws || !view.window_widget(game.menu_form))
        st.SkipWithError("the switch did not load the whole history or show the menu");
}

BENCHMARK_CAPTURE(ViewGameSwitch, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

}  // namespace
