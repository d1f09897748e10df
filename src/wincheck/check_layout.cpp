#include "wincheck/check_layout.hpp"

namespace wincheck {
namespace {

constexpr TabRun kMiniTabs[] = {{"Text", 1, 1}, {"Text", 7, 26},   {"Text", 2, 2},
                                {"Command", 1, 1}, {"Text", 3, 6}, {"Command", 2, 3}};
constexpr TabRun kLoto6Tabs[] = {{"Text", 1, 1}, {"Command", 1, 1}, {"Text", 2, 31}, {"Command", 2, 3}};
constexpr TabRun kLoto7Tabs[] = {{"Text", 1, 1}, {"Command", 1, 1}, {"Text", 2, 36}, {"Command", 2, 3}};

constexpr std::array<CheckLayout, 3> kLayouts{{
    {
        .client_width = 5295,
        .back = 0x00FFFFC0,
        .title = {"Label17", "当選確認表示Min", {1320, 120, 1815, 255}},
        .header = {"Label18", "抽選回番　      当 選 番 号          Bns", {240, 480, 3735, 255}},
        .draw_box_max_length = 4,
        .first_winning = 1,
        .number_back = 0x00C0FFC0,
        .first_number_width = 525,
        .bonus_left = {3480, 0},
        .frame_width = 4815,
        .frame_back = 0x00FFC0C0,
        .frame_caption = "投票数   1       2      3      4       5      当選表示",
        .first_row_caption = 12,
        .first_result = 7,
        .sales_notice = {"Label19", "当選番号は売場で再確認", {240, 4080, 1935, 255}},
        .date_notice = "Label20",
        .button_left = {2280, 3240, 4200},
        .clear_word = "取消",
        .tab_order = kMiniTabs,
        .boxes_input_method_off = true,
    },
    {
        .client_width = 5775,
        .back = 0x00C0FFC0,
        .title = {"Label9", "当選確認表示６", {1680, 120, 1575, 255}},
        .header = {"Label8", "抽選回番　　     　当 選 番 号      　　 　Bns", {240, 480, 4335, 255}},
        .draw_box_max_length = 4,
        .first_winning = 1,
        .number_back = 0x00FFFFC0,
        .first_number_width = 495,
        .bonus_left = {3960, 0},
        .frame_width = 5295,
        .frame_back = 0x00FFC0C0,
        .frame_caption = "投票数    1      2      3      4       5      6      当選表示",
        .first_row_caption = 10,
        .first_result = 15,
        .sales_notice = {"Label20", "LOTO売場で確認して下さい", {240, 4080, 2415, 255}},
        .date_notice = "Label21",
        .button_left = {2760, 3720, 4680},
        .clear_word = "削除",
        .tab_order = kLoto6Tabs,
        .boxes_input_method_off = true,
    },
    {
        .client_width = 6285,
        .back = 0x00FFC0C0,
        .title = {"Label1", "当選確認表示７", {1920, 120, 1695, 255}},
        .header = {"Label2", " 抽選回番　　          当 選 番 号             　Bn1   Bn2", {120, 480, 5295, 255}},
        .draw_box_max_length = 0,
        .first_winning = 3,
        .number_back = 0x00C0E0FF,
        .first_number_width = 495,
        .bonus_left = {4440, 4920},
        .frame_width = 5775,
        .frame_back = 0x00FFC0FF,
        .frame_caption = "投票数    1      2      3      4       5      6      7  　   当選表示",
        .first_row_caption = 12,
        .first_result = 17,
        .sales_notice = {"Label22", "LOTO売場で確認して下さい", {240, 4080, 2655, 255}},
        .date_notice = "Label23",
        .button_left = {3000, 4080, 5160},
        .clear_word = "削除",
        .tab_order = kLoto7Tabs,
        .boxes_input_method_off = true,
    },
}};

}  // namespace

CheckLayout const& check_layout(shell::Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

}  // namespace wincheck
