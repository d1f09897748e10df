#include "history/menu_status.hpp"

#include "shell/draw_file.hpp"
#include "shell/text_format.hpp"

namespace history {

std::string menu_status_text(shell::ProgramState const& state, shell::GameProfile const& game) {
    return std::string(game.draw_day_text) + "最終入=" + state.setting(game.settings_last_entry);
}

std::string missing_draw_text(int first_missing) { return shell::format_4(first_missing) + "回の当選番号が欠けています"; }

int first_missing_draw(platform::Drive const& drive, shell::ProgramState const& state, shell::GameProfile const& game) {
    auto const held = shell::draw_file_records(drive, state, game);
    if (!held.ok() || held.value >= state.count(game.game)) return 0;
    return static_cast<int>(held.value) + 1;
}

std::string draw_file_trouble(platform::Drive const& drive, shell::ProgramState const& state,
                              shell::GameProfile const& game, bool loaded) {
    if (!loaded || !shell::draw_file_records(drive, state, game).ok()) return std::string(kDrawFileUnreadable);
    int const missing = first_missing_draw(drive, state, game);
    return missing > 0 ? missing_draw_text(missing) : std::string();
}

}  // namespace history
