#pragma once
// The history list windows (Form4, Form10, Form18) as data: their geometry, colours, fonts
// and the few behaviours in which the three games differ.

#include <array>
#include <span>
#include <string_view>

#include "history/menu_layout.hpp"
#include "shell/game_profile.hpp"
#include "ui/types.hpp"

namespace history {

// Where the games' history lists behave apart.
struct ListQuirks {
    bool timer_from_creation;  // else the opener starts it
    bool close_stops_timer;    // CLS stops Timer1 before it closes the window
};

struct ListLayout {
    int client_width;
    ui::Color back;
    std::string_view logo;            // the picture box with the program's logo icon
    ui::DesignRow title;               // "当選番号"
    ui::DesignRow draw_caption;        // over the draw numbers
    std::span<ui::DesignRow const> headers;  // over the numbers of the lines
    int list_width;
    ui::FontRow list_font;              // the list's and the headers' fixed-pitch font
    ui::Color draw_box_back;
    ui::DesignRow box_caption;         // "回数番号" under the draw-number box

    // The four buttons: 上 and 下 at step_left, 当選確認 and CLS at wide_left.
    std::string_view first_button, close_button;  // 下 and 当選確認 are kLastButton and kCheckButton in every game
    int step_left, wide_left;

    ListQuirks quirks;
};

inline constexpr std::string_view kLastButton = "Command3", kCheckButton = "Command4";
inline constexpr int kListTop = 840, kListHeight = 2010;
inline constexpr int kListBoxTop = 3000;
inline constexpr int kStepTop = 3480, kWideTop = 3960;
inline constexpr std::string_view kListTooltip = "訂正(On/Off)&当選確認";

ListLayout const& list_layout(shell::Game game);

}  // namespace history
