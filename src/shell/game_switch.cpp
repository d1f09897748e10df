/*
 * Switches the program into one game: it closes the other windows, resets the shared per-game
 * state, then sizes and loads the draw history and shows the game's menu. The history is resized
 * for the new game's fields before the install folder is probed. A failed probe therefore leaves
 * empty tables of the right width, with no menu shown.
 */
#include "shell/game_switch.hpp"

#include "shell/draw_file.hpp"
#include "shell/install_folder.hpp"
#include "shell/text_format.hpp"

namespace shell {
namespace {

// Every window but the start window, in window-number order (the browser's first).
constexpr std::string_view kOtherWindows[] = {
    "MDIForm1", "frmBrowser", "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",
    "Form8",    "Form9",      "Form10", "Form11", "Form12", "Form13", "Form14", "Form15",
    "Form17",   "Form18",     "Form19", "Form20", "Form21", "Form22", "Form23", "Form24",
    "Form25",   "Form26",     "Form27", "Form28", "Form29",
};

}  // namespace

void game_switch(ui::Runtime& runtime, ProgramState& state, Game g) {
    GameProfile const& game = profile(g);
    runtime.beep();

    // Form17 stays open only when switching into Game::Loto7. For the other two games it closes
    // like every other listed window.
    for (std::string_view name : kOtherWindows)
        if (!(g == Game::Loto7 && name == "Form17")) runtime.close(name);

    state.prediction_record_list.assign(101, std::string());
    state.record_rows.assign(6, std::string());
    state.game_marker = static_cast<std::int16_t>(game.game_marker);
    state.menu_mode = kMenuModeReset;

    // Only Game::Loto6 rereads its count from the settings text here; the other games keep the
    // count already held.
    if (g == Game::Loto6) state.count(g) = clamp16(text_value(state.setting(game.settings_draw_count)));
    int const n = state.count(g);
    state.current_game = g;
    // A negative count reads no draw; the tables always hold the next draw's index.
    state.history.reset(game.fields(), std::max(n, 0) + 1);

    // On failure the menu is not shown and the next-draw mark is not written.
    if (!probe_install_folder(runtime.drive(), state, Probe::B)) return;

    HistoryLoaded const loaded = history_load(runtime.drive(), state, game, n);

    if (g != Game::Mini) {
        runtime.beep();
        ui::Form& start = runtime.form("Form1");
        state.anchor_top = clamp16(start.top());
        state.anchor_left = clamp16(start.left());
    }

    runtime.form_as<GameMenu>(game.menu_form).show_after_switch(n, loaded);
    // Written after the menu is shown: a count of 120 stores count_form(121).
    state.setting(kEntryNextDrawMark) = count_form(n + 1);
}

}  // namespace shell
