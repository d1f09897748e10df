#pragma once
// The windows of the draw history subsystem.

#include "history/game_menu_window.hpp"
#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace history {

// Registers every window of the subsystem with the runtime.
void register_windows(ui::Runtime& runtime, shell::ProgramState& state, MenuTools tools = {});

}  // namespace history
