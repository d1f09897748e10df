#include "history/menu_status.hpp"

#include "shell/text_format.hpp"

namespace history {

std::string menu_status_text(shell::ProgramState const& state, shell::GameProfile const& game) {
    return std::string(game.draw_day_text) + "最終入=" + state.setting(game.settings_last_entry);
}

std::string missing_draw_text(int first_missing) { return shell::format_4(first_missing) + "回の当選番号が欠けています"; }

int first_missing_draw(platform::Drive const& drive, shell::ProgramState const& state, shell::GameProfile const& game) {
    auto const records = shell::read_counted_records(drive, state, game);
    return records.ok() ? shell::first_draw_lacking(game, records.value, state.count(game.game)) : 0;
}

std::string draw_file_trouble(shell::HistoryLoaded const& loaded) {
    if (!loaded.read) return std::string(kDrawFileUnreadable);
    return loaded.first_missing > 0 ? missing_draw_text(loaded.first_missing) : std::string();
}

}  // namespace history
