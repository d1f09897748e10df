#pragma once
// The game buttons of the start window: the only way into a game.

#include "shell/draw_file.hpp"
#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace shell {

// What a game switch asks of the game's menu window. The menu implements it, so that only the
// menu spells the names of its own controls.
class GameMenu {
public:
    // Shows the menu at its place beside the start window with draw n (the game's count), the
    // next draw number and the status line, which says what `loaded` found wrong with the draw
    // file: that it could not be read, or the first counted draw it lacks.
    virtual void show_after_switch(int n, HistoryLoaded const& loaded) = 0;

protected:
    ~GameMenu() = default;
};

// Closes every other window, reads the game's draw history into memory and opens the game's
// menu (a GameMenu) beside the start window.
void game_switch(ui::Runtime& runtime, ProgramState& state, Game game);

}  // namespace shell
