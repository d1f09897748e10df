#include "shell/game_profile.hpp"

namespace shell {
namespace {

constexpr std::array<GameProfile, 3> kProfiles{{
    {Game::Mini, "Mini", 5, 1, 31, "抽選=火曜  ", 55,
     "LotoDm.dat", "LotoDm.lot", 14, "LotoDmY.dat", 52,
     5, 10, 15, 18, 40, {2, 3, 4, 5, 6},
     "Command1", "LOTO-M", 5370, "Label16",
     "Form5", "Form4", "Form2", "Form3", "Form6", "Form14", "Form7", "Form27"},
    {Game::Loto6, "LOTO6", 6, 1, 43, "抽選=月/木曜  ", 66,
     "LotoD6.dat", "LotoD6.lot", 16, "LotoD6Y.dat", 62,
     6, 11, 16, 19, 41, {11, 12, 13, 14, 15},
     "Command2", "LOTO-6", 5350, "Label18",
     "Form9", "Form10", "Form12", "Form11", "Form13", "Form15", "Form8", "Form28"},
    {Game::Loto7, "LOTO7", 7, 2, 37, "抽選=金曜  ", 77,
     "LotoD7.dat", "LotoD7.lot", 20, "LotoD7Y.dat", 72,
     7, 12, 17, 20, 42, {27, 21, 22, 23, 24},
     "Command5", "LOTO-7", 5550, "Label22",
     "Form24", "Form18", "Form21", "Form19", "Form22", "Form23", "Form25", "Form29"},
}};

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

GameProfile const& profile(Game game) { return kProfiles[static_cast<std::size_t>(game)]; }

GameProfile const* profile_named(std::string_view name) {
    for (auto const& p : kProfiles)
        if (p.name == name) return &p;
    return nullptr;
}

std::array<GameWindow, 24> const& game_windows() { return kGameWindows; }

}  // namespace shell
