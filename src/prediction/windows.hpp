#pragma once
// The windows of the number prediction subsystem.

#include <functional>

#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace prediction {

// Registers Form2, Form12, Form21 and Form26 with the runtime, and answers what the game
// menus' 予想 button does (it shares the prediction windows' data).
std::function<void(ui::Runtime&, shell::GameProfile const&)> register_windows(ui::Runtime& runtime,
                                                                              shell::ProgramState& state);

}  // namespace prediction
