#pragma once
// The ticket check windows (Form27, Form28, Form29) as data: their geometry, colours and
// texts. The window class reads everything that differs between the games from here.

#include <array>
#include <span>
#include <string_view>

#include "shell/game_profile.hpp"
#include "ui/types.hpp"

namespace wincheck {

// A run of controls in tab order: prefix + first .. prefix + last.
struct TabRun {
    std::string_view prefix;
    int first, last;
};

struct CheckLayout {
    int client_width;
    ui::Color back;
    // The title and the header over the winning numbers, then the draw-number box.
    std::array<ui::DesignRow, 3> head;

    // The winning-number labels: numbers 1..N from Label<first_winning>, then the bonus labels.
    int first_winning;
    ui::Color number_back;
    int first_number_width;
    std::array<int, 2> bonus_left;

    // The ticket frame and what it holds.
    ui::DesignRow frame;
    int first_row_caption;  // Label number of the caption of ticket 1
    int first_result;       // Label number of the result of ticket 1
    // Under the frame: the sales notice, the label that shows the date of the last check, and
    // the buttons 検索, 削除 (Mini 取消), CLS.
    std::array<ui::DesignRow, 5> foot;
    std::span<TabRun const> tab_order;
};

// Places shared by the three windows, in twips.
inline constexpr int kClientHeight = 4575;
inline constexpr int kNumberLeft = 960;
inline constexpr int kColumnStep = 480;
inline constexpr int kWinningTop = 720;
inline constexpr int kCellLeft = 720, kCellTop = 240;
inline constexpr int kTickets = 5;
inline constexpr ui::FontRow kNumberFont{"ＭＳ ゴシック", 14.25, true};

CheckLayout const& check_layout(shell::Game game);

}  // namespace wincheck
