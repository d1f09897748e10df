/*
 * Registers one prediction form per game and the history form with the runtime, and returns what
 * the menu's button does. One PredictionData, held by a shared_ptr, is captured by every
 * prediction factory and by the returned function, so all of them work on the same data.
 */
#include "prediction/windows.hpp"

#include <memory>

#include "prediction/history_window.hpp"
#include "prediction/prediction_window.hpp"

namespace prediction {

std::function<void(ui::Runtime&, shell::GameProfile const&)> register_windows(ui::Runtime& runtime,
                                                                              shell::ProgramState& state) {
    auto data = std::make_shared<PredictionData>();
    for (shell::Game g : shell::kGames) {
        shell::GameProfile const& game = shell::profile(g);
        runtime.register_form(std::string(game.prediction_form), [&state, &game, data](ui::Runtime& rt) {
            return std::make_unique<PredictionWindow>(rt, state, *data, game);
        });
    }
    runtime.register_form(std::string(kHistoryForm), [&state](ui::Runtime& rt) {
        return std::make_unique<PredictionHistoryWindow>(rt, state);
    });
    // The program state is captured by reference, so it must outlive every call of this function.
    return [&state, data](ui::Runtime& rt, shell::GameProfile const& game) {
        menu_prediction_button(rt, state, *data, game);
    };
}

}  // namespace prediction
