#pragma once
// The ticket check windows (Form27, Form28, Form29) as data: their geometry, colours and
// texts. The window class reads everything that differs between the games from here.

#include <array>
#include <span>
#include <string_view>

#include "shell/game_profile.hpp"
#include "ui/types.hpp"

namespace wincheck {

// A label of the design that only shows its caption.
struct CaptionLabel {
    std::string_view name;
    std::string_view caption;
    ui::Rect rect;
};

// A run of controls in tab order: prefix + first .. prefix + last.
struct TabRun {
    std::string_view prefix;
    int first, last;
};

struct CheckLayout {
    int client_width;
    ui::Color back;
    CaptionLabel title;
    CaptionLabel header;
    int draw_box_max_length;  // 0: no limit

    // The winning-number labels: numbers 1..N from Label<first_winning>, then the bonus labels.
    int first_winning;
    ui::Color number_back;
    int first_number_width;
    std::array<int, 2> bonus_left;

    // The ticket frame and what it holds.
    int frame_width;
    ui::Color frame_back;
    std::string_view frame_caption;
    int first_row_caption;  // Label number of the caption of ticket 1
    int first_result;       // Label number of the result of ticket 1
    CaptionLabel sales_notice;
    std::string_view date_notice;  // the label that shows the date of the last check

    std::array<int, 3> button_left;  // 検索, 削除 (Mini 取消), CLS
    std::string_view clear_word;
    std::span<TabRun const> tab_order;
    bool boxes_input_method_off;  // the boxes take numbers only: the input method is off in them
};

// Places shared by the three windows, in twips.
inline constexpr int kClientHeight = 4575;
inline constexpr int kNumberLeft = 960;
inline constexpr int kColumnStep = 480;
inline constexpr int kWinningTop = 720;
inline constexpr int kFrameLeft = 240, kFrameTop = 1200, kFrameHeight = 2775;
inline constexpr int kCellLeft = 720, kCellTop = 240;
inline constexpr int kButtonTop = 4080;
inline constexpr std::string_view kDateNoticeText = "支払有効期限1年";
inline constexpr int kTickets = 5;

CheckLayout const& check_layout(shell::Game game);

}  // namespace wincheck
