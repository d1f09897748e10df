#pragma once
// The prediction windows (Form2, Form12, Form21) as data: geometry, colours, fonts, names
// and the few behaviours in which the three games differ. The window class reads everything
// that differs between the games from here.

#include <array>
#include <string>
#include <string_view>

#include "prediction/candidate_pool.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/palette.hpp"
#include "ui/types.hpp"

namespace prediction {

// The two boxes of a mode's pair.
struct PairBoxes {
    std::string_view first, second;
};

// What a behaviour does in each mode: index 0 A, 1 B, 2 C.
using ByMode = std::array<bool, 3>;

// Where the games' prediction windows behave apart: in pair entry, and in the grid recall by the options' mouse press.
struct PredictionQuirks {
    ByMode first_enter_clears_message;  // Enter in a pair's first box empties the message line
    ByMode second_enter_marks;          // Enter in a pair's second box shows the mode's marking
    bool mode_b_first_press_beeps;      // a press in B's first box beeps
    ByMode recall_beeps;                // the options' press beeps as it recalls the grid
    bool recall_switches_mode;  // else the click's completion switches it, after the recall
    ByMode recall_focuses_run;
};

struct PredictionLayout {
    shell::Game game;
    int client_width;
    ui::Color back;
    std::array<ui::DesignRow, 2> head;  // the title, and the column numbers over the grid

    // Grid cell (r, c) is label number cell_base + M (r - 1) + c; row r's caption is label
    // number caption_base + r - 1.
    int cell_base;
    int cell_left;  // cell 1; each further cell 480 to the right
    int caption_base;

    std::array<ui::DesignRow, 2> notes;  // the message line, and the count of registered predictions
    ui::Color frame_back;
    std::string_view cp_label;
    PairBoxes mode_b, mode_c;
    ui::Color mode_c_color;   // the C marking's pair cells and the mode-C boxes
    ui::Color box_fore;
    int box_max_length;       // 0: no limit
    int mode_c_box_height, mode_c_first_width;

    int button_left, register_left;
    int timer3_interval;  // the banner's step

    // The banner of the run: five cells of row 3 from banner_first, and one more cell that
    // only turns red (0: none).
    int banner_first;
    int banner_red_extra;

    // Pair entry.
    int mode_b_first_limit;  // the largest first number of a B pair; a C pair's is kModeCFirstLimit

    PredictionQuirks quirks;
};

PredictionLayout const& prediction_layout(shell::Game game);

inline constexpr int kRows = 5;
inline constexpr int kClientHeight = 4575;
inline constexpr int kModeCFirstLimit = 10;
inline constexpr int kCellWidth = 495;
inline constexpr int kCellHeight = 375;
inline constexpr int kCellStep = 480;
inline constexpr int kRowStep = 360;
inline constexpr int kFirstRowTop = 840;

inline constexpr ui::Color kGridBack = ui::palette::kLightYellow;  // every cell at design, the A marking
inline constexpr ui::Color kModeBColor = ui::palette::kLightOrange;
inline constexpr ui::Color kBlinkBack = ui::palette::kLightPink;   // rows 2 and 4 during the animation

inline constexpr std::string_view kBannerTexts[] = {"？", "解", "折", "中", "？"};
inline constexpr std::string_view kInputError = "入力エラー";
inline constexpr std::string_view kLimitMessage = "規定量200です転送";
// When the record file or the settings file refuse the registration.
inline constexpr std::string_view kNotSaved = "保存できません";
inline constexpr std::string_view kNotRead = "記録を読めません";

inline constexpr int kRecordLimit = shell::kPredictionRecordLimit;

// The row captions of a marking, rows 1..5.
std::array<std::string_view, kRows> const& marking_captions(Mode mode);
// The pair cells' back colour of a marking in a game.
ui::Color marking_color(PredictionLayout const& layout, Mode mode);

}  // namespace prediction
