#include "history/windows.hpp"

#include "history/game_menu_window.hpp"
#include "history/list_window.hpp"

namespace history {

void register_windows(ui::Runtime& runtime, shell::ProgramState& state) {
    register_menu_windows(runtime, state);
    register_list_windows(runtime, state);
}

}  // namespace history
