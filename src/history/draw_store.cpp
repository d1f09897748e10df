#include "history/draw_store.hpp"

#include <limits>
#include <string>

#include "history/entry_rules.hpp"
#include "platform/held_record.hpp"
#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "shell/install_folder.hpp"
#include "shell/text_format.hpp"

namespace history {
namespace {

// Where the games' stores differ, by game.
struct StoreRule {
    int beyond_slot;   // the slot of the window-position table that keeps the latest new draw's number,
    bool beyond_top;   // in its Top, else in its Left
    bool corrects_latest;  // under kMenuModeCorrecting, n = DrawCount rewrites the latest draw
};
constexpr StoreRule kStoreRules[] = {
    {.beyond_slot = 18, .beyond_top = true, .corrects_latest = true},    // Mini
    {.beyond_slot = 19, .beyond_top = false, .corrects_latest = false},  // LOTO6
    {.beyond_slot = 19, .beyond_top = true, .corrects_latest = true},    // LOTO7
};
StoreRule const& store_rule(shell::Game game) { return kStoreRules[static_cast<int>(game)]; }

bool written(StoreOutcome outcome) { return outcome == StoreOutcome::Stored || outcome == StoreOutcome::Corrected; }

StoreOutcome store_correction(platform::Drive& drive, shell::ProgramState& state, shell::GameProfile const& game,
                              int n, std::string const& digits) {
    // A record write that fails leaves the record as it was.
    if (!shell::write_draw(drive, state, game, n, digits).ok()) return StoreOutcome::NotSaved;
    // The history takes the record as the file now holds it.
    auto back = shell::read_draw(drive, state, game, n);
    state.history.commit(n, back.ok() && back.value.size() == digits.size() ? back.value : digits);
    state.menu_mode = shell::kMenuModeNone;
    return StoreOutcome::Corrected;
}

StoreOutcome store_new_draw(platform::Drive& drive, shell::ProgramState& state, shell::GameProfile const& game,
                            int n, std::string const& digits, platform::DateTime const& now) {
    // Settings that start-up did not load must not replace the file; the draw is refused
    // before anything is written, so it is never half stored.
    if (!state.settings_loaded) return StoreOutcome::NotSaved;
    int const old_count = state.count(game.game);
    // Only the next draw is counted: a draw written at a stored number replaces that draw.
    bool const counts = n == old_count + 1;

    std::vector<std::string> const settings_before = state.settings;
    state.setting(game.settings_last_entry) =
        shell::entry_stamp({now.year, now.month, now.day, now.hour, now.minute, now.second});
    if (counts) state.setting(game.settings_draw_count) = shell::count_form(n);

    // The record goes to the disk before the settings that count it; when the settings
    // cannot follow, the record is put back as it was.
    std::string const path = shell::draw_file_path(state, game);
    auto const before = platform::hold_record(drive, path, n, game.record_length);
    if (!before.ok() || !shell::write_draw(drive, state, game, n, digits).ok()) {
        state.settings = settings_before;
        return StoreOutcome::NotSaved;
    }
    bool const named_dat = shell::holds_exactly(drive, state.install_folder, shell::kSettingsName);
    if (!shell::write_settings(drive, state, named_dat ? shell::kSettingsName : shell::kSettingsOtherName).ok()) {
        state.settings = settings_before;
        // Should the old record not go back, the history keeps what the file now holds.
        if (!platform::put_back_record(drive, path, n, before.value) && n <= old_count) state.history.commit(n, digits);
        return StoreOutcome::NotSaved;
    }

    if (counts) {
        StoreRule const& rule = store_rule(game.game);
        auto const slot = static_cast<std::size_t>(rule.beyond_slot);
        (rule.beyond_top ? state.slot_top : state.slot_left)[slot] = static_cast<std::int16_t>(n);
        state.history.grow(n + 1);
        state.count(game.game) = static_cast<std::int16_t>(n);
    }
    if (state.menu_mode != shell::kMenuModeCorrecting) state.menu_mode = shell::kMenuModeNone;
    state.history.commit(n, digits);
    state.game_marker = 0;
    return StoreOutcome::Stored;
}

}  // namespace

StoreResult store_draw(platform::Drive& drive, shell::ProgramState& state, shell::GameProfile const& game, int n,
                       std::span<int const> values, platform::DateTime const& now) {
    // Only the current game's history is in memory; another game's menu stores nothing.
    if (state.current_game != game.game) return {StoreOutcome::Refused};
    int const count = state.count(game.game);
    // A draw number outside the stored draws and the next one writes nothing, not even a
    // column. With every draw number taken there is no next draw to name.
    if (check_draw(game, n, count, values) == DrawFault::DrawNumber)
        return {count < std::numeric_limits<std::int16_t>::max() ? StoreOutcome::WrongDrawNumber : StoreOutcome::Refused};

    // The columns take the typed values before the tests, as the boxes do; a draw not stored
    // gets its own columns back from its record.
    for (std::size_t i = 0; i < values.size(); ++i)
        state.history.set_column(static_cast<int>(i) + 1, n, shell::format_2(values[i]));
    StoreResult result;
    if (check_draw(game, n, count, values) == DrawFault::None) {
        // A record is written in place, or at the end of the file, never past it: one written past
        // the end would leave the draws between as zero bytes, draws counted and never written. So
        // a file that ends before its count takes the draw at its end, then the next, and a new
        // draw only once it covers the count; a draw lacking inside it (a record of zero bytes) is
        // typed by its number whenever it comes, and the draws around it are stored and corrected
        // as ever.
        auto const records = shell::read_counted_records(drive, state, game);
        int const missing = records.ok() ? shell::first_draw_lacking(game, records.value, count) : 0;
        int const at_end = shell::draw_at_end(game, static_cast<std::int64_t>(records.value.size()));
        std::string const digits = record_digits(values);
        bool const correction = state.menu_mode == shell::kMenuModeCorrecting &&
                                (store_rule(game.game).corrects_latest ? n <= count : n < count);
        result.first_missing = missing;
        if (!records.ok()) {
            result.outcome = StoreOutcome::NotSaved;
        } else if (n > at_end) {
            result.outcome = StoreOutcome::DrawFileShort;
            result.first_missing = at_end;
        } else {
            result.outcome = correction ? store_correction(drive, state, game, n, digits)
                                        : store_new_draw(drive, state, game, n, digits, now);
        }
        // The draw that was lacking first is there now: the next one is named.
        if (written(result.outcome) && n == missing)
            result.first_missing = shell::first_draw_lacking(game, records.value, count, n + 1);
    }
    if (!written(result.outcome)) state.history.revert(n);
    return result;
}

std::string next_draw_text(int draw_count) { return "次は" + shell::format_4(draw_count + 1) + "回です"; }

}  // namespace history
