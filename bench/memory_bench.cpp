// What the history costs in memory, as a ratio of the draw file it is loaded from. This
// program alone counts the heap through its own operator new; the timed benchmarks run
// without that cost.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <stdexcept>

#include "allocation_meter.hpp"
#include "app/program.hpp"
#include "bench_drive.hpp"
#include "paint_settle.hpp"
#include "qtview/application.hpp"
#include "qtview/qt_view.hpp"
#include "shell/install_folder.hpp"
#include "shell/start_window.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;

// The heap the current-game history takes at 32,767 LOTO7 draws: the peak while loading (the
// tables and the read buffer, from a history that held nothing) and what stays once the load
// is done.
void HistoryMemory(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("memory");
    shell::ProgramState state;
    state.install_folder = shell::kFolderX86;
    std::size_t peak = 0, stays = 0;
    for (auto _ : st) {
        state.history = shell::DrawHistory();
        std::size_t const before = bench_support::heap_bytes();
        bench_support::restart_heap_peak();
        state.history.reset(game.fields(), kMaxDraws + 1);
        if (!shell::history_load(d.t.drive, state, game, kMaxDraws).read) st.SkipWithError("history_load failed");
        peak = bench_support::heap_peak() - before;
        stays = bench_support::heap_bytes() - before;
    }
    double const file = static_cast<double>(kMaxDraws) * game.record_length;
    st.counters["bytes"] = static_cast<double>(stays);
    st.counters["peak_bytes"] = static_cast<double>(peak);
    st.counters["file_bytes"] = file;
}

BENCHMARK_CAPTURE(HistoryMemory, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

// Every byte the process holds from the C library's heap, Qt's included.
std::size_t process_heap() {
    struct mallinfo2 const m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

struct Heap {
    std::size_t open = 0;    // with every window of the game open and painted
    std::size_t closed = 0;  // once the windows opened from the menu have closed again
};

// The whole program through the real view, the game chosen, every one of its windows opened
// as a player opens them (the list filled, a search found, the counts and the statistics
// shown), painted; then all of them closed but the menu.
Heap program_heap(shell::Game g, int count) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive drive("memory-program", count);
    malloc_trim(0);
    std::size_t const before = process_heap();
    Heap heap;
    {
        app::Program program(drive.t.options());
        qtview::QtView view(program.runtime());
        ui::Runtime& rt = program.runtime();
        program.start();
        auto click = [&rt](std::string_view form, std::string const& button) {
            rt.user_click(rt.form(form).control<ui::CommandButton>(button));
        };
        click("Form1", std::string(shell::StartWindow::game_button(g)));
        for (char const* tool : {"Command3", "Command1", "Command5", "Command4", "Command2"}) {
            click(game.menu_form, tool);
            bench_support::settle();
        }
        if (ui::Form* search = rt.find(game.search_form); search && count > 0) {
            search->control<ui::TextBox>("Text1").set_text(
                std::string(program.state().history.column(1, count / 2)));
            click(game.search_form, "Command1");
        }
        for (std::string_view name : {game.history_form, game.search_form, game.appearance_form, game.statistics_form,
                                      game.statistics_list_form, game.prediction_form, game.check_form})
            if (ui::Form& window = rt.form(name); !window.visible()) window.show();
        bench_support::settle();
        heap.open = process_heap() - before;
        if (program.state().count(g) != count || !rt.find(game.history_form))
            throw std::runtime_error("the game's history or its list did not open");
        for (ui::Form* window : rt.forms())
            if (window->name() != game.menu_form && window->name() != "Form1") rt.close(window->name());
        bench_support::settle();
        malloc_trim(0);
        heap.closed = process_heap() - before;
    }
    bench_support::settle();
    return heap;
}

// The heap the largest history adds to the whole program with every window of the game open,
// against the same program at no draws; and what stays of it once the windows close.
void ProgramMemory(benchmark::State& st, shell::Game g) {
    auto const application = qtview::ensure_application();
    // Qt keeps what its first windows fill (fonts, glyphs, styles): a first round fills it.
    program_heap(g, kMaxDraws);
    Heap empty, full;
    for (auto _ : st) {
        empty = program_heap(g, 0);
        full = program_heap(g, kMaxDraws);
    }
    auto grown = [](std::size_t a, std::size_t b) { return a > b ? static_cast<double>(a - b) : 0.0; };
    st.counters["empty_open"] = static_cast<double>(empty.open);
    st.counters["full_open"] = static_cast<double>(full.open);
    st.counters["bytes"] = grown(full.open, empty.open);
    st.counters["closed_bytes"] = grown(full.closed, empty.closed);
    st.counters["file_bytes"] = static_cast<double>(kMaxDraws) * shell::profile(g).record_length;
}

BENCHMARK_CAPTURE(ProgramMemory, Mini, shell::Game::Mini)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ProgramMemory, LOTO6, shell::Game::Loto6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ProgramMemory, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
