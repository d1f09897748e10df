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

std::string menu_status_text(ProgramState const& state, GameProfile const& game) {
    return std::string(game.draw_day_text) + "最終入=" + state.setting(game.settings_last_entry);
}

std::string_view draw_file_trouble(platform::Drive const& drive, ProgramState const& state, GameProfile const& game,
                                   bool loaded) {
    if (!loaded) return kDrawFileUnreadable;
    auto const held = draw_file_records(drive, state, game);
    if (!held.ok()) return kDrawFileUnreadable;
    return held.value < state.count(game.game) ? kDrawFileShort : std::string_view();
}

void show_draw_in_labels(ui::Form& menu, ProgramState const& state, int d) {
    menu.control<ui::Label>("Label1").set_caption(format_4(d));
    for (int k = 1; k <= state.history.fields(); ++k)
        menu.control<ui::Label>("Label" + std::to_string(k + 1))
            .set_caption(std::string(state.history.column(k, d)));
}

void game_switch(ui::Runtime& runtime, ProgramState& state, Game g) {
    GameProfile const& game = profile(g);
    runtime.beep();

    for (std::string_view name : kOtherWindows)
        if (!(g == Game::Loto7 && name == "Form17")) runtime.close(name);

    state.prediction_record_list.assign(101, std::string());
    state.record_rows.assign(6, std::string());
    state.game_marker = static_cast<std::int16_t>(game.game_marker);
    state.menu_mode = "NO";

    if (g == Game::Loto6) state.count(g) = clamp16(text_value(state.setting(game.settings_draw_count)));
    int const n = state.count(g);
    state.current_game = g;
    // A negative count reads no draw; the tables always hold the next draw's index.
    state.history.reset(game.fields(), std::max(n, 0) + 1);

    if (!probe_install_folder(runtime.drive(), state, Probe::B)) return;

    bool const loaded = history_load(runtime.drive(), state, game, n);

    if (g != Game::Mini) {
        runtime.beep();
        ui::Form& start = runtime.form("Form1");
        state.anchor_top = clamp16(start.top());
        state.anchor_left = clamp16(start.left());
    }

    ui::Form& menu = runtime.form(game.menu_form);
    menu.set_top(0);
    menu.set_left(game.menu_left);
    menu.show();

    std::string_view const trouble = draw_file_trouble(runtime.drive(), state, game, loaded);
    std::string status = trouble.empty() ? menu_status_text(state, game) : std::string(trouble);
    if (g == Game::Loto7) status = std::string(10, ' ') + status;
    menu.control<ui::Label>(game.status_label).set_caption(status);
    show_draw_in_labels(menu, state, n);
    menu.control<ui::TextBox>("Text1").set_text(format_4(n + 1));
    state.setting(9) = count_form(n + 1);
    menu.control<ui::CommandButton>("Command4").set_focus();
}

}  // namespace shell
