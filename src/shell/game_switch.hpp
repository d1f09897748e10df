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
// Shown the same way when the draw file holds fewer records than the count: draws have been
// lost from it, and the menu takes no new draw until the file is whole again.
inline constexpr std::string_view kDrawFileShort = "当選番号ファイルが欠けています";

// What the menu's status line says in place of its usual text when the game's draw file is
// not whole: unreadable (`loaded` false) or shorter than the count; empty when it is whole.
std::string_view draw_file_trouble(platform::Drive const& drive, ProgramState const& state, GameProfile const& game,
                                   bool loaded);

// The menu's status line in menu mode: the draw day, "最終入=" and the last entry stamp.
std::string menu_status_text(ProgramState const& state, GameProfile const& game);

// Writes the draw-number label and the number labels of a menu (Label1, Label2 onward) with
// draw d of the current history.
void show_draw_in_labels(ui::Form& menu, ProgramState const& state, int d);

}  // namespace shell
