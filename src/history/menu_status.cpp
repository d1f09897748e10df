/*
 * Composes the menu status line and, when a history load fell short, the text that replaces it.
 */
#include "history/menu_status.hpp"

#include "shell/text_format.hpp"

namespace history {

std::string menu_status_text(shell::ProgramState const& state, shell::GameProfile const& game) {
    return std::string(game.draw_day_text) + "最終入=" + state.setting(game.settings_last_entry);
}

std::string missing_draw_text(int first_missing) { return shell::format_4(first_missing) + "回の当選番号が欠けています"; }

std::string draw_file_trouble(shell::HistoryLoaded const& loaded) {
    if (!loaded.read) return std::string(kDrawFileUnreadable);
    // Unreadability is checked first; a first_missing of zero or less means whole, giving an empty
    // string.
    return loaded.first_missing > 0 ? missing_draw_text(loaded.first_missing) : std::string();
}

}  // namespace history
