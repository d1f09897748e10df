/*
 * Describes how the prediction window differs from game to game: its size and colors, the head and
 * note rows, the pair box names and sizes, the button places, and the switches that the pair entry
 * code reads. prediction_layout hands out a game's entry by its enum value. marking_captions and
 * marking_color give the row captions and the grid color for a mode.
 */
#include "prediction/prediction_layout.hpp"

namespace prediction {
namespace {

using shell::Game;

using namespace ui::palette;

// These fonts are shared by the rows below; the fixed-width one serves only the last game's
// message row.
constexpr ui::FontRow kTitleFont{"ＭＳ 明朝", 9.75, true};
constexpr ui::FontRow kProportional{"ＭＳ Ｐゴシック", 9, true};
constexpr ui::FontRow kFixed{"ＭＳ ゴシック", 9, true};

// Every game's title is named Label1 and sits at top 120; only its left edge and width vary.
constexpr ui::DesignRow title(std::string_view caption, int left, int width) {
    return {"Label1", caption, {left, 120, width, 255}, kDarkBlue, ui::Align::Left, kTitleFont};
}
constexpr ui::DesignRow header(std::string_view name, std::string_view caption, ui::Rect rect, ui::Align align) {
    return {name, caption, rect, kBlue, align, kTitleFont};
}
// Message rows start with no caption, in red, at top 2760; only their left edge, width and font
// vary by game.
constexpr ui::DesignRow message(std::string_view name, int left, int width, ui::FontRow font) {
    return {name, "", {left, 2760, width, 255}, kRed, ui::Align::Left, font};
}
// Count rows sit at top 4080, centred in red, opaque and bordered. The first two games start them
// at 00, the last with no caption.
constexpr ui::DesignRow count(std::string_view name, std::string_view caption, int left) {
    return {.name = name, .text = caption, .rect = {left, 4080, 345, 255}, .fore = kRed, .align = ui::Align::Center,
            .font = kProportional, .opaque = true, .border = true};
}

// Entries must stay in the order of shell::Game, because prediction_layout indexes by the enum
// value. Each three-element quirk array is indexed by mode A, B, C. For example, Loto6's
// first_enter_clears_message {false, true, true} clears the message on Enter in the first box of
// modes B and C only. mode_b_first_limit bounds the first number in mode B: it accepts 1..10 in
// the first two games and 1..9 in the last.
constexpr std::array<PredictionLayout, 3> kLayouts{{
    {.game = Game::Mini, .client_width = 3660, .back = kLightCyan,
     .head = {title("LOTO予想", 1080, 1695), header("Label7", "1   2   3   4   5", {1030, 600, 2295, 255}, ui::Align::Left)},
     .cell_base = 11, .cell_left = 840, .caption_base = 2,
     .notes = {message("Label38", 840, 1695, kProportional), count("Label37", "00", 2400)},
     .frame_back = kLightGreen, .cp_label = "Label39",
     .mode_b = {"Text26", "Text27"}, .mode_c = {"Text28", "Text29"},
     .mode_c_color = kLightPink, .box_fore = kBlack, .box_max_length = 2,
     .mode_c_box_height = 315, .mode_c_first_width = 375,
     .button_left = 2520, .register_left = 2760, .timer3_interval = 100,
     .banner_first = 1, .banner_red_extra = 0,
     .mode_b_first_limit = 10,
     .quirks = {.first_enter_clears_message = {false, false, false}, .second_enter_marks = {false, true, false},
                 .mode_b_first_press_beeps = true,
                 .recall_beeps = {true, false, true}, .recall_switches_mode = false,
                 .recall_focuses_run = {false, false, false}}},
    {.game = Game::Loto6, .client_width = 3810, .back = kLightGreen,
     .head = {title("LOTO6予想", 1320, 1335),
              header("Label39", "1   2   3   4   5   6 ", {840, 600, 2775, 255}, ui::Align::Center)},
     .cell_base = 7, .cell_left = 720, .caption_base = 3,
     .notes = {message("Label2", 840, 1935, kProportional), count("Label38", "00", 2400)},
     .frame_back = kLightCyan, .cp_label = "Label40",
     .mode_b = {"Text1", "Text2"}, .mode_c = {"Text3", "Text4"},
     .mode_c_color = kLightPink, .box_fore = kBlack, .box_max_length = 0,
     .mode_c_box_height = 315, .mode_c_first_width = 375,
     .button_left = 2520, .register_left = 2760, .timer3_interval = 100,
     .banner_first = 1, .banner_red_extra = 0,
     .mode_b_first_limit = 10,
     .quirks = {.first_enter_clears_message = {false, true, true}, .second_enter_marks = {false, true, false},
                 .mode_b_first_press_beeps = true,
                 .recall_beeps = {true, true, true}, .recall_switches_mode = true,
                 .recall_focuses_run = {true, true, true}}},
    {.game = Game::Loto7, .client_width = 4305, .back = kLightBlue,
     .head = {title("LOTO7予想", 1560, 1455),
              header("Label2", " 1   2   3   4   5   6   7", {800, 600, 3255, 255}, ui::Align::Left)},
     .cell_base = 7, .cell_left = 720, .caption_base = 3,
     .notes = {message("Label44", 720, 2295, kFixed), count("Label43", "", 2880)},
     .frame_back = kLightPink, .cp_label = "Label45",
     .mode_b = {"Text1", "Text2"}, .mode_c = {"Text3", "Text4"},
     .mode_c_color = kLightGreen, .box_fore = kBlue, .box_max_length = 2,
     .mode_c_box_height = 345, .mode_c_first_width = 405,
     .button_left = 3000, .register_left = 3240, .timer3_interval = 90,
     .banner_first = 2, .banner_red_extra = 7,
     .mode_b_first_limit = 9,
     .quirks = {.first_enter_clears_message = {false, false, true}, .second_enter_marks = {false, false, false},
                 .mode_b_first_press_beeps = false,
                 .recall_beeps = {true, true, true}, .recall_switches_mode = true,
                 .recall_focuses_run = {false, true, false}}},
}};

// Row captions for each mode. In B and C the first row holds the pair itself, which pair entry
// writes into cells (1, 1) and (1, 2), so the predictions start at row 2.
constexpr std::array<std::string_view, kRows> kCaptionsA{"予想１", "予想２", "予想３", "予想４", "予想５"};
constexpr std::array<std::string_view, kRows> kCaptionsB{"＜＝番", "予想１", "予想２", "予想３", "予想４"};
constexpr std::array<std::string_view, kRows> kCaptionsC{"＝ 番", "予想１", "予想２", "予想３", "予想４"};

}  // namespace

PredictionLayout const& prediction_layout(Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

std::array<std::string_view, kRows> const& marking_captions(Mode mode) {
    // Any mode other than B or C gets mode A's captions.
    return mode == Mode::B ? kCaptionsB : mode == Mode::C ? kCaptionsC : kCaptionsA;
}

ui::Color marking_color(PredictionLayout const& layout, Mode mode) {
    // Mode B's color is the same for every game; only mode C's comes from the layout.
    return mode == Mode::B ? kModeBColor : mode == Mode::C ? layout.mode_c_color : kGridBack;
}

}  // namespace prediction
