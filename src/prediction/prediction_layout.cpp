#include "prediction/prediction_layout.hpp"

namespace prediction {
namespace {

using shell::Game;

constexpr TextStyle kProportional{"ＭＳ Ｐゴシック", 9, true};
constexpr TextStyle kFixed{"ＭＳ ゴシック", 9, true};

constexpr std::array<PredictionLayout, 3> kLayouts{{
    {.game = Game::Mini, .client_width = 3660, .client_height = 4575, .back = 0x00FFFFC0,
     .title = {"Label1", "LOTO予想", {1080, 120, 1695, 255}},
     .header = {"Label7", "1   2   3   4   5", {1030, 600, 2295, 255}},
     .cell_base = 11, .cell_left = 840, .caption_base = 2,
     .message = {"Label38", "", {840, 2760, 1695, 255}}, .message_font = kProportional,
     .count = {"Label37", "00", {2400, 4080, 345, 255}, ui::Align::Center},
     .frame_back = 0x00C0FFC0, .cp_label = "Label39",
     .mode_b = {"Text26", "Text27"}, .mode_c = {"Text28", "Text29"},
     .mode_c_color = 0x00FFC0FF, .box_fore = kBlack, .box_max_length = 2,
     .mode_c_box_height = 315, .mode_c_first_width = 375,
     .button_left = 2520, .register_left = 2760, .timer1_in_design = false, .timer3_interval = 100,
     .banner_first = 1, .banner_red_extra = 0,
     .mode_b_first_limit = 10, .mode_c_first_limit = 10,
     .first_enter_clears_message = {false, false, false}, .second_enter_marks = {false, true, false},
     .mode_b_first_press_beeps = true,
     .recall_beeps = {true, false, true}, .recall_switches_mode = false,
     .recall_focuses_run = {false, false, false},
     .boxes_input_method_off = true},
    {.game = Game::Loto6, .client_width = 3810, .client_height = 4575, .back = 0x00C0FFC0,
     .title = {"Label1", "LOTO6予想", {1320, 120, 1335, 255}},
     .header = {"Label39", "1   2   3   4   5   6 ", {840, 600, 2775, 255}, ui::Align::Center},
     .cell_base = 7, .cell_left = 720, .caption_base = 3,
     .message = {"Label2", "", {840, 2760, 1935, 255}}, .message_font = kProportional,
     .count = {"Label38", "00", {2400, 4080, 345, 255}, ui::Align::Center},
     .frame_back = 0x00FFFFC0, .cp_label = "Label40",
     .mode_b = {"Text1", "Text2"}, .mode_c = {"Text3", "Text4"},
     .mode_c_color = 0x00FFC0FF, .box_fore = kBlack, .box_max_length = 0,
     .mode_c_box_height = 315, .mode_c_first_width = 375,
     .button_left = 2520, .register_left = 2760, .timer1_in_design = true, .timer3_interval = 100,
     .banner_first = 1, .banner_red_extra = 0,
     .mode_b_first_limit = 10, .mode_c_first_limit = 10,
     .first_enter_clears_message = {false, true, true}, .second_enter_marks = {false, true, false},
     .mode_b_first_press_beeps = true,
     .recall_beeps = {true, true, true}, .recall_switches_mode = true,
     .recall_focuses_run = {true, true, true},
     .boxes_input_method_off = true},
    {.game = Game::Loto7, .client_width = 4305, .client_height = 4575, .back = 0x00FFC0C0,
     .title = {"Label1", "LOTO7予想", {1560, 120, 1455, 255}},
     .header = {"Label2", " 1   2   3   4   5   6   7", {800, 600, 3255, 255}},
     .cell_base = 7, .cell_left = 720, .caption_base = 3,
     .message = {"Label44", "", {720, 2760, 2295, 255}}, .message_font = kFixed,
     .count = {"Label43", "", {2880, 4080, 345, 255}, ui::Align::Center},
     .frame_back = 0x00FFC0FF, .cp_label = "Label45",
     .mode_b = {"Text1", "Text2"}, .mode_c = {"Text3", "Text4"},
     .mode_c_color = 0x00C0FFC0, .box_fore = 0x00FF0000, .box_max_length = 2,
     .mode_c_box_height = 345, .mode_c_first_width = 405,
     .button_left = 3000, .register_left = 3240, .timer1_in_design = true, .timer3_interval = 90,
     .banner_first = 2, .banner_red_extra = 7,
     .mode_b_first_limit = 9, .mode_c_first_limit = 10,
     .first_enter_clears_message = {false, false, true}, .second_enter_marks = {false, false, false},
     .mode_b_first_press_beeps = false,
     .recall_beeps = {true, true, true}, .recall_switches_mode = true,
     .recall_focuses_run = {false, true, false},
     .boxes_input_method_off = true},
}};

constexpr std::array<std::string_view, kRows> kCaptionsA{"予想１", "予想２", "予想３", "予想４", "予想５"};
constexpr std::array<std::string_view, kRows> kCaptionsB{"＜＝番", "予想１", "予想２", "予想３", "予想４"};
constexpr std::array<std::string_view, kRows> kCaptionsC{"＝ 番", "予想１", "予想２", "予想３", "予想４"};

}  // namespace

PredictionLayout const& prediction_layout(Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

std::array<std::string_view, kRows> const& marking_captions(Mode mode) {
    return mode == Mode::B ? kCaptionsB : mode == Mode::C ? kCaptionsC : kCaptionsA;
}

ui::Color marking_color(PredictionLayout const& layout, Mode mode) {
    return mode == Mode::B ? kModeBColor : mode == Mode::C ? layout.mode_c_color : kGridBack;
}

}  // namespace prediction
