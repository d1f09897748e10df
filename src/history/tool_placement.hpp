#pragma once
// Where a game menu's tool buttons place the windows they open, as one table for the five
// tool windows and the three games. A rule reads the start window, the anchors, the window
// positions and the size and place of other tool windows; a tool window that the program
// does not have yet counts as not shown, with its design size.

#include <optional>

#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace history {

struct Place {
    int top, left;
    bool operator==(Place const&) const = default;
};

// Who places the window: the game menu's tool button, or (for the statistics window) the
// statistics list window's CLS, which puts it back.
enum class Opener { Menu, ListClose };

// The place of tool window `role` (Search, Prediction, HistoryList, Statistics, Appearance,
// StatisticsList, which the statistics window's list button opens) of the game. Testing
// whether a window is shown creates it hidden, as every opener's test does.
Place tool_place(ui::Runtime& runtime, shell::ProgramState const& state, shell::GameProfile const& game,
                 shell::Role role, Opener by = Opener::Menu);

}  // namespace history
