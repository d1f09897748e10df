#include "history/menu_status.hpp"

#include "shell/draw_file.hpp"

namespace history {

std::string menu_status_text(shell::ProgramState const& state, shell::GameProfile const& game) {
    return std::string(game.draw_day_text) + "最終入=" + state.setting(game.settings_last_entry);
}

std::string_view draw_file_trouble(platform::Drive const& drive, shell::ProgramState const& state,
                                   shell::GameProfile const& game, bool loaded) {
    if (!loaded) return kDrawFileUnreadable;
    auto const held = shell::draw_file_records(drive, state, game);
    if (!held.ok()) return kDrawFileUnreadable;
    return held.value < state.count(game.game) ? kDrawFileShort : std::string_view();
}

}  // namespace history
