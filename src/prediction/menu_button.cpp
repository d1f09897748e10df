// The game menu's 予想 button: a toggle that closes a shown prediction window, or places,
// shows and resets it.

#include "prediction/history_window.hpp"
#include "prediction/prediction_window.hpp"
#include "ui/runtime.hpp"

namespace prediction {

void menu_prediction_button(ui::Runtime& runtime, shell::ProgramState& state, PredictionData& data,
                            shell::GameProfile const& game) {
    if (runtime.is_shown(game.prediction_form)) return runtime.close(game.prediction_form);
    bool const loto7 = game.game == shell::Game::Loto7;
    if (!loto7) runtime.close(kHistoryForm);
    runtime.close(game.check_form);
    runtime.beep();

    auto const elements = static_cast<std::size_t>(5 * game.main_count + 1);
    for (auto& grid : data.grids(game.game)) grid.assign(elements, std::string());

    auto& window = runtime.form_as<PredictionWindow>(game.prediction_form);
    // The list window belongs to the draw history; it is read by name, as it stands.
    ui::Form* list = runtime.is_registered(game.history_form) && runtime.is_shown(game.history_form)
                         ? runtime.find(game.history_form)
                         : nullptr;
    auto const slot = static_cast<std::size_t>(game.slots.prediction);
    if (list) {
        window.set_top(list->top());
        window.set_left(list->left() + list->width() + 150);
    } else {
        window.set_top(state.slot_top[slot]);
        window.set_left(loto7 ? state.anchor_left : state.slot_left[slot]);
    }
    window.show();
    window.show_count(state.setting(game.settings_prediction_count));
    window.control<ui::OptionButton>("Option1").set_value(true);
    window.empty_pair_boxes();
    state.pair_first = 0;
    state.pair_second = 0;
    if (game.game != shell::Game::Mini) window.control<ui::Timer>("Timer1").set_enabled_timer(true);
    window.control<ui::CommandButton>("Command1").set_focus();
}

}  // namespace prediction
