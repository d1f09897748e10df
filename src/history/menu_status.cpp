#include "history/menu_status.hpp"

#include "shell/draw_file.hpp"
#include "shell/text_format.hpp"

namespace history {

std::string menu_status_text(shell::ProgramState const& state, shell::GameProfile const& game) {
    return std::string(game.draw_day_text) + "最終入=" + state.setting(game.settings_last_entry);
}

std::string missing_draw_text(int first_missing) { return shell::format_4(first_missing) + "回の当選番号が欠けています"; }

namespace {

// The first counted draw a file holding `held` records lacks; 0 when it lacks none.
int first_missing(std::int64_t held, int count) { return held < count ? static_cast<int>(held) + 1 : 0; }

}  // namespace

int first_missing_draw(platform::Drive const& drive, shell::ProgramState const& state, shell::GameProfile const& game) {
    auto const held = shell::draw_file_records(drive, state, game);
    return held.ok() ? first_missing(held.value, state.count(game.game)) : 0;
}

std::string draw_file_trouble(platform::Drive const& drive, shell::ProgramState const& state,
                              shell::GameProfile const& game, bool loaded) {
    auto const held = shell::draw_file_records(drive, state, game);
    if (!loaded || !held.ok()) return std::string(kDrawFileUnreadable);
    int const missing = first_missing(held.value, state.count(game.game));
    return missing > 0 ? missing_draw_text(missing) : std::string();
}

}  // namespace history
