#pragma once
// The appearance count windows (Form6, Form13, Form22) as data.

#include <array>
#include <string_view>

#include "shell/game_profile.hpp"
#include "stats/search_layout.hpp"
#include "ui/palette.hpp"
#include "ui/types.hpp"

namespace stats {

// Where the games' appearance windows behave apart.
struct AppearanceQuirks {
    bool option_press;       // Option1 .. Option5 have press handlers
    bool option2_silent;     // Option2's handling sounds no beep of its own
    bool timer_from_creation;  // else Timer1 keeps the window's place only once the window is opened
};

struct AppearanceLayout {
    int client_width;
    ui::Color back;          // the window's and Text1's
    ui::Color frame_back;
    int last_second;         // L: second numbers are listed up to L
    int highest_first;       // F: the scroll bar's Min
    std::string_view range_caption;  // Label3
    std::string_view close_button;   // CLS
    int text1_max_length;    // 0: any length

    AppearanceQuirks quirks;
};

inline constexpr int kAppearanceClientHeight = 4575;

AppearanceLayout const& appearance_layout(shell::Game game);

}  // namespace stats
