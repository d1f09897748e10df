/*
 * Registers the subsystem's windows by passing everything to the game menu's registration.
 */
#include "history/windows.hpp"

#include "history/game_menu_window.hpp"

namespace history {

void register_windows(ui::Runtime& runtime, shell::ProgramState& state, MenuTools tools) {
    register_menu_windows(runtime, state, std::move(tools));
}

}  // namespace history
