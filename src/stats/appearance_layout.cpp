/*
 * Holds the appearance count windows' layout data, one entry per game, which appearance_layout
 * hands out by game so that each window builds its controls and behaviour from that entry.
 */
#include "stats/appearance_layout.hpp"

namespace stats {
namespace {

using namespace ui::palette;

// The entries are indexed by the numeric value of shell::Game, so their order must follow that
// enum: Mini, then Loto6, then Loto7. In each entry last_second is one above highest_first, for
// example 28 and 27.
constexpr std::array<AppearanceLayout, 3> kLayouts{{
    {
        .client_width = 3165,
        .back = kLightCyan,
        .frame_back = kRose,
        .last_second = 28,
        .highest_first = 27,
        .range_caption = "検索番号  1～27",
        .close_button = "Command2",
        .text1_max_length = 0,
        .quirks = {.option_press = false, .option2_silent = true, .timer_from_creation = false},
    },
    {
        .client_width = 3150,
        .back = kLightGreen,
        .frame_back = kRose,
        .last_second = 39,
        .highest_first = 38,
        .range_caption = "検索番号  1～38",
        .close_button = "Command3",
        .text1_max_length = 2,
        .quirks = {.option_press = true, .option2_silent = false, .timer_from_creation = true},
    },
    {
        .client_width = 3135,
        .back = kLightBlue,
        .frame_back = kLightOrange,
        .last_second = 32,
        .highest_first = 31,
        .range_caption = "検索番号  1～31",
        .close_button = "Command3",
        .text1_max_length = 3,
        .quirks = {.option_press = true, .option2_silent = true, .timer_from_creation = true},
    },
}};

}  // namespace

// Indexes with no bounds check, so the game's value must lie in 0..2.
AppearanceLayout const& appearance_layout(shell::Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

}  // namespace stats
