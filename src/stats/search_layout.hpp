#pragma once
// The search windows (Form3, Form11, Form19) as data: geometry, colours, texts and the few
// behaviours in which the three games differ.

#include <array>
#include <span>
#include <string_view>

#include "shell/game_profile.hpp"
#include "ui/palette.hpp"
#include "ui/types.hpp"

namespace stats {

struct Position {
    int left, top;
};

// Where the games' search windows behave apart.
struct SearchQuirks {
    bool option1_clears_3000;                    // "100" first switches "3000" off
    bool option5_always_off;                     // "3000" switches itself off also at its own span
    bool slot1_blanks_hit_label;                 // a press in slot 1 writes " " into the hit count label
    int silent_enter_slot;                       // the slot whose Enter sounds no beep (0: none)
    bool timer_from_creation;                    // else the window's position is never kept
};

struct SearchLayout {
    int client_width;
    ui::Color back;
    ui::DesignRow title;                 // "検 索"
    ui::DesignRow span_label;            // its design text
    std::span<ui::DesignRow const> headings;
    ui::Rect list;
    ui::DesignRow hit_label;             // design text "00"
    ui::DesignRow slot_caption;          // "検索番号"
    std::span<int const> slot_lefts;             // of the echo labels and the slots
    std::span<int const> slot_maximum;           // the largest number each slot accepts
    ui::Rect frame;
    ui::Color frame_back;
    std::array<Position, 5> frame_options;       // "100", "300", "500", "1000", "全剣" in the frame
    Position option_3000;                        // "3000" on the window, over the frame
    int button_left, button_width;

    // Widths after a search with 1 to 10 hits, and with more.
    int narrow_width, narrow_list_width, wide_width, wide_list_width;
    std::string_view no_input_last;               // the last of the six no-input lines

    std::array<std::string_view, 2> help_variant; // help lines 2 and 4

    SearchQuirks quirks;
};

inline constexpr int kSearchClientHeight = 4575;
// A slot is wider than its echo: two digits show whole inside the box's frame.
inline constexpr int kSlotTop = 3240, kEchoTop = 2880, kSlotSize = 255, kSlotWidth = 330;
inline constexpr int kSearchButtonTop = 3600, kCloseButtonTop = 4080, kButtonHeight = 375;
inline constexpr std::string_view kOptionCaptions[6] = {"100", "300", "500", "1000", "3000", "全剣"};

SearchLayout const& search_layout(shell::Game game);

}  // namespace stats
