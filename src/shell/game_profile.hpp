#pragma once
// The constants that differ between the three games. Windows of one role are built from the
// game's profile; the window classes hold no per-game copies of these.

#include <array>
#include <string_view>

namespace shell {

enum class Game { Mini = 0, Loto6 = 1, Loto7 = 2 };
inline constexpr std::array<Game, 3> kGames{Game::Mini, Game::Loto6, Game::Loto7};

struct WindowSlots {
    int search, prediction, history_list, statistics, appearance;
};

struct GameProfile {
    Game game;
    std::string_view name;       // "Mini", "LOTO6", "LOTO7" (as the scenario runner names them)
    int main_count;              // M: main numbers per draw
    int bonus_count;             // B: bonus numbers per draw
    int highest;                 // number range 1..highest (main and bonus)
    std::string_view draw_day_text;  // "抽選=火曜  " ...; ends in two blanks
    int game_marker;             // 55, 66, 77

    std::string_view draw_file;      // "LotoDm.dat" ...
    std::string_view draw_copy;      // "LotoDm.lot" ... (update and backup copy)
    int record_length;               // 14, 16, 20
    std::string_view prediction_file;  // "LotoDmY.dat" ...
    int prediction_record_length;      // 52, 62, 72

    int settings_draw_count;         // 5, 6, 7
    int settings_draw_range;         // 10, 11, 12
    int settings_prediction_count;   // 15, 16, 17
    int settings_last_entry;         // 18, 19, 20
    int slot_prediction_count;       // 40, 41, 42 (Top)
    WindowSlots slots;

    // Window names of the game's roles.
    std::string_view menu_form, history_form, prediction_form, search_form, appearance_form,
        statistics_form, statistics_list_form, check_form;

    int fields() const { return main_count + bonus_count; }   // K + B
    int digits() const { return 2 * fields(); }               // digits in a draw record
    // EntryCap of main number k (1..main_count): the highest value that box accepts.
    int entry_cap(int k) const { return highest - main_count + k; }
    int index() const { return static_cast<int>(game); }
};

GameProfile const& profile(Game game);
// The profile named "Mini", "LOTO6" or "LOTO7"; null for another name.
GameProfile const* profile_named(std::string_view name);

// Every game window name with its game and role, for the windows that are built per game.
enum class Role {
    Menu,
    HistoryList,
    Prediction,
    Search,
    Appearance,
    Statistics,
    StatisticsList,
    TicketCheck,
};
struct GameWindow {
    std::string_view form;
    Game game;
    Role role;
};
std::array<GameWindow, 24> const& game_windows();

}  // namespace shell
