#include "stats/appearance_layout.hpp"

namespace stats {
namespace {

constexpr std::array<AppearanceLayout, 3> kLayouts{{
    {
        .client_width = 3165,
        .back = 0x00FFFFC0,
        .frame_back = 0x00C0C0FF,
        .last_second = 28,
        .highest_first = 27,
        .range_caption = "検索番号  1～27",
        .close_button = "Command2",
        .option_press = false,
        .option2_silent = true,
        .text1_max_length = 0,
        .timer_from_creation = false,
        .boxes_input_method_off = true,
    },
    {
        .client_width = 3150,
        .back = 0x00C0FFC0,
        .frame_back = 0x00C0C0FF,
        .last_second = 39,
        .highest_first = 38,
        .range_caption = "検索番号  1～38",
        .close_button = "Command3",
        .option_press = true,
        .option2_silent = false,
        .text1_max_length = 2,
        .timer_from_creation = true,
        .boxes_input_method_off = true,
    },
    {
        .client_width = 3135,
        .back = 0x00FFC0C0,
        .frame_back = 0x00C0E0FF,
        .last_second = 32,
        .highest_first = 31,
        .range_caption = "検索番号  1～31",
        .close_button = "Command3",
        .option_press = true,
        .option2_silent = true,
        .text1_max_length = 3,
        .timer_from_creation = true,
        .boxes_input_method_off = true,
    },
}};

}  // namespace

AppearanceLayout const& appearance_layout(shell::Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

}  // namespace stats
