#pragma once
// The game buttons of the start window: the only way into a game.

#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace shell {

// What a game switch asks of the game's menu window. The menu implements it, so that only the
// menu spells the names of its own controls.
class GameMenu {
public:
    // Shows the menu at its place beside the start window with draw n (the game's count), the
    // next draw number and the status line; `loaded` is false when the draw file could not be
    // read, which the status line then says.
    virtual void show_after_switch(int n, bool loaded) = 0;

protected:
    ~GameMenu() = default;
};

// Closes every other window, reads the game's draw history into memory and opens the game's
// menu (a GameMenu) beside the start window.
void game_switch(ui::Runtime& runtime, ProgramState& state, Game game);

}  // namespace shell
