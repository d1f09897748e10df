#pragma once
// The game buttons of the start window: the only way into a game.

#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace shell {

// Closes every other window, reads the game's draw history into memory and opens the game's
// menu beside the start window with the latest draw, the next draw number and the status line.
void game_switch(ui::Runtime& runtime, ProgramState& state, Game game);

// Shown in the menu's status line instead of the draw day when the draw file could not be
// read: the menu then shows no draws, and the user must not take that for an empty history.
inline constexpr std::string_view kDrawFileUnreadable = "当選番号ファイルを読めません";

// The menu's status line in menu mode: the draw day, "最終入=" and the last entry stamp.
std::string menu_status_text(ProgramState const& state, GameProfile const& game);

// Writes the draw-number label and the number labels of a menu (Label1, Label2 onward) with
// draw d of the current history.
void show_draw_in_labels(ui::Form& menu, ProgramState const& state, int d);

}  // namespace shell
