#pragma once
// The program-wide state every window shares. One object, created with the program and
// passed to every window; nothing of it is global.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive.hpp"
#include "shell/draw_history.hpp"
#include "shell/game_profile.hpp"

namespace shell {

inline constexpr int kSettingsEntries = 20;
inline constexpr int kWindowSlots = 100;
// The sets of predictions a game's prediction file holds at most: its PredictionRecordCount
// never names more.
inline constexpr int kPredictionRecordLimit = 200;

// The SettingsTable entries that the program reads or writes by name. The entries of one game
// (its DrawCount, DrawRange, PredictionRecordCount, LastEntryStamp) are in its profile; every
// other entry is carried through unchanged.
inline constexpr int kEntryUserName = 2;
inline constexpr int kEntryUserNameDate = 3;
inline constexpr int kEntryVersionText = 4;
inline constexpr int kEntryNextDrawMark = 9;  // one value for the three games

// The texts of MenuMode, one mode shared by the windows of the three games. Only the draw
// stores (against kMenuModeCorrecting) and the statistics buttons (against kMenuModeStatistics)
// read it; kMenuModeReset means the same as kMenuModeNone.
inline constexpr std::string_view kMenuModeCorrecting = "XX";  // the next store rewrites the typed draw
inline constexpr std::string_view kMenuModeStatistics = "ON";
inline constexpr std::string_view kMenuModeReset = "NO";
inline constexpr std::string_view kMenuModeNone = "";

struct ProgramState {
    // SettingsTable: entries 1..20 (index 0 unused). Empty before start-up.
    std::vector<std::string> settings;
    // Whether start-up found a complete settings file. While false, nothing may create or
    // overwrite the settings file or its backup from the empty entries.
    bool settings_loaded = false;
    // WindowPositionTable: slots 1..100 (index 0 unused).
    std::array<std::int16_t, kWindowSlots + 1> slot_top{};
    std::array<std::int16_t, kWindowSlots + 1> slot_left{};

    std::string install_folder;  // with a trailing backslash
    std::string backup_folder;
    std::string version_text;
    std::array<std::int16_t, 3> draw_count{};
    std::int16_t game_marker = 0;
    std::string menu_mode;
    std::int16_t anchor_top = 0;
    std::int16_t anchor_left = 0;

    // The history of the game chosen last on the start window.
    std::optional<Game> current_game;
    DrawHistory history;
    std::array<std::int16_t, 3> edit_draw_number{};

    // Values that the prediction windows fill; sized by start-up and the game buttons.
    std::vector<std::string> prediction_record_list;  // 0..100
    std::vector<std::string> record_rows;             // 0..5
    // SavedPredictionsA, B, C of each game: elements 0..5M, element M (r - 1) + c for cell
    // (r, c); renewed by the menu's 予想 button. Each game keeps its own, so that no index of
    // one game's grid reaches another's.
    std::array<std::array<std::vector<std::string>, 3>, 3> saved_predictions;
    // The record text of the last registration that was written; never the pair's text.
    std::string last_registered_text;
    std::int16_t pair_first = 0;
    std::int16_t pair_second = 0;

    // The update copies ("Loto*.lot") that start-up found beside the settings copy "LOTOPSW.lot",
    // each as it stood when start-up weighed it (none without the settings copy), and the ones
    // it refused, by name. Start-up and END remove only a weighed copy that still stands as it
    // was, and never a refused one: a copy may hold draws that no other file holds, and a copy
    // that arrived or changed since was never weighed; a later start takes them. An update is
    // one set: END removes none of its copies once the settings copy has changed.
    std::vector<platform::FileStamp> weighed_update_copies;
    std::vector<std::string> kept_update_copies;

    // What the last END could not write, back up or remove, one line each ("設定ファイル：書けません");
    // empty when every step worked.
    std::vector<std::string> end_failures;
    // What the last END left as it was on purpose, one line each: the backup of a draw file that
    // lacks counted draws is kept, since the file holds less than it should. Said, but no failure.
    std::vector<std::string> end_notices;

    std::string& setting(int entry) { return settings.at(entry); }
    std::string const& setting(int entry) const { return settings.at(entry); }
    std::int16_t& count(Game g) { return draw_count[static_cast<int>(g)]; }
    std::int16_t count(Game g) const { return draw_count[static_cast<int>(g)]; }
};

// Program-wide state by the names the scenario runner uses ("SettingsTable(2)",
// "WindowPositionTable(40).Top", "DrawCount(LOTO6)", "GameMarker", "MenuMode", "AnchorTop",
// "AnchorLeft", "PositionColumn(1)(12)", "DrawLine(12)", "DrawRecordText(12)",
// "InstallFolder", "BackupFolder", "VersionText", "EditDrawNumber(Mini)", "SettingsLoaded").
// nullopt for an unknown name.
std::optional<std::string> query_state(ProgramState const& state, std::string_view name);

}  // namespace shell
