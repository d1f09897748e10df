#pragma once
// What a game menu's status line says about the game: its draw day and last entry, or what is
// wrong with its draw file.

#include <string>
#include <string_view>

#include "shell/draw_file.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"

namespace history {

// Shown in the menu's status line instead of the draw day when the draw file could not be
// read: the menu then shows no draws, and the user must not take that for an empty history.
inline constexpr std::string_view kDrawFileUnreadable = "当選番号ファイルを読めません";

// Shown the same way when the draw file lacks a counted draw, naming the first draw it lacks:
// "0003回の当選番号が欠けています". The draw-number box takes a draw the file lacks, typed as a
// correction is; a draw whose record would lie past the file's end (a new one among them) waits
// for the draw at its end, which the message then names.
std::string missing_draw_text(int first_missing);

// What the menu's status line says in place of its usual text when the draw file that a
// history load read is not whole: unreadable, or lacking a counted draw; empty when it is whole.
std::string draw_file_trouble(shell::HistoryLoaded const& loaded);

// The menu's status line in menu mode: the draw day, "最終入=" and the last entry stamp.
std::string menu_status_text(shell::ProgramState const& state, shell::GameProfile const& game);

}  // namespace history
