/*
 * Holds the constants of the three games in one compile-time table, and derives from it a second
 * compile-time table pairing every per-game window name with its game and role. profile() indexes
 * the table by the enum's value, profile_named() searches it by name, and game_windows() hands out
 * the derived table. Since both tables come from the same rows, a window name changed in a profile
 * also changes in the window table.
 */
#include "shell/game_profile.hpp"

namespace shell {
namespace {

// The rows must stay in the order of the Game values (Mini 0, Loto6 1, Loto7 2), because profile()
// indexes by that value and does not search. In each row record_length is digits() plus two: Mini
// has 5 + 1 = 6 fields, 12 digits, 14 bytes. The entry caps follow from highest: for Mini (highest
// 31, five mains) box 1 accepts up to 27 and box 5 up to 31.
constexpr std::array<GameProfile, 3> kProfiles{{
    {
        .game = Game::Mini,
        .name = "Mini",
        .main_count = 5,
        .bonus_count = 1,
        .highest = 31,
        .draw_day_text = "抽選=火曜  ",
        .game_marker = 55,
        .draw_file = "LotoDm.dat",
        .draw_copy = "LotoDm.lot",
        .record_length = 14,
        .prediction_file = "LotoDmY.dat",
        .prediction_record_length = 52,
        .settings_draw_count = 5,
        .settings_draw_range = 10,
        .settings_prediction_count = 15,
        .settings_last_entry = 18,
        .slot_prediction_count = 40,
        .slots = {.search = 2, .prediction = 3, .history_list = 4, .statistics = 5, .appearance = 6},
        .menu_form = "Form5",
        .history_form = "Form4",
        .prediction_form = "Form2",
        .search_form = "Form3",
        .appearance_form = "Form6",
        .statistics_form = "Form14",
        .statistics_list_form = "Form7",
        .check_form = "Form27",
    },
    {
        .game = Game::Loto6,
        .name = "LOTO6",
        .main_count = 6,
        .bonus_count = 1,
        .highest = 43,
        .draw_day_text = "抽選=月/木曜  ",
        .game_marker = 66,
        .draw_file = "LotoD6.dat",
        .draw_copy = "LotoD6.lot",
        .record_length = 16,
        .prediction_file = "LotoD6Y.dat",
        .prediction_record_length = 62,
        .settings_draw_count = 6,
        .settings_draw_range = 11,
        .settings_prediction_count = 16,
        .settings_last_entry = 19,
        .slot_prediction_count = 41,
        .slots = {.search = 11, .prediction = 12, .history_list = 13, .statistics = 14, .appearance = 15},
        .menu_form = "Form9",
        .history_form = "Form10",
        .prediction_form = "Form12",
        .search_form = "Form11",
        .appearance_form = "Form13",
        .statistics_form = "Form15",
        .statistics_list_form = "Form8",
        .check_form = "Form28",
    },
    {
        .game = Game::Loto7,
        .name = "LOTO7",
        .main_count = 7,
        .bonus_count = 2,
        .highest = 37,
        .draw_day_text = "抽選=金曜  ",
        .game_marker = 77,
        .draw_file = "LotoD7.dat",
        .draw_copy = "LotoD7.lot",
        .record_length = 20,
        .prediction_file = "LotoD7Y.dat",
        .prediction_record_length = 72,
        .settings_draw_count = 7,
        .settings_draw_range = 12,
        .settings_prediction_count = 17,
        .settings_last_entry = 20,
        .slot_prediction_count = 42,
        .slots = {.search = 27, .prediction = 21, .history_list = 22, .statistics = 23, .appearance = 24},
        .menu_form = "Form24",
        .history_form = "Form18",
        .prediction_form = "Form21",
        .search_form = "Form19",
        .appearance_form = "Form22",
        .statistics_form = "Form23",
        .statistics_list_form = "Form25",
        .check_form = "Form29",
    },
}};

// Eight roles for each of three games fill exactly 24 entries. A role added to the loop without
// raising the size would index past the array during constant evaluation, which the compiler
// rejects. Each game's eight windows are contiguous, menu first.
constexpr auto kGameWindows = [] {
    std::array<GameWindow, 24> out{};
    std::size_t i = 0;
    for (auto const& p : kProfiles) {
        out[i++] = {p.menu_form, p.game, Role::Menu};
        out[i++] = {p.history_form, p.game, Role::HistoryList};
        out[i++] = {p.prediction_form, p.game, Role::Prediction};
        out[i++] = {p.search_form, p.game, Role::Search};
        out[i++] = {p.appearance_form, p.game, Role::Appearance};
        out[i++] = {p.statistics_form, p.game, Role::Statistics};
        out[i++] = {p.statistics_list_form, p.game, Role::StatisticsList};
        out[i++] = {p.check_form, p.game, Role::TicketCheck};
    }
    return out;
}();

}  // namespace

// Game::Loto6, value 1, picks the second row.
GameProfile const& profile(Game game) { return kProfiles[static_cast<std::size_t>(game)]; }

// The comparison is exact and case-sensitive: "loto6" matches no row and yields nullptr.
GameProfile const* profile_named(std::string_view name) {
    for (auto const& p : kProfiles)
        if (p.name == name) return &p;
    return nullptr;
}

// The table is static, so the reference stays valid for the whole run.
std::array<GameWindow, 24> const& game_windows() { return kGameWindows; }

}  // namespace shell
