#pragma once
// The game menu windows (Form5, Form9, Form24) as data: their geometry, colours, fonts and
// texts, and the few behaviours in which the three games differ. The window class reads
// everything that differs between the games from here.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shell/game_profile.hpp"
#include "ui/palette.hpp"
#include "ui/types.hpp"

namespace history {


// A text with a number of blanks before it; the windows count those blanks exactly.
struct Message {
    int blanks;
    std::string_view text;
    std::string str() const { return std::string(static_cast<std::size_t>(blanks), ' ') + std::string(text); }
};

// What the two checks of a box say when they refuse a value.
struct BoxMessages {
    Message two_digit;
    Message enter;
};

// Where the games' menus behave apart.
struct MenuQuirks {
    bool enter_writes_mark;                      // 入力 writes NextDrawMark
    bool clear_writes_mark;                      // 取消 writes NextDrawMark
    bool finish_writes_status; // the menu-mode status line is written again
    bool finish_focuses_menu;  // the statistics button takes the focus
    bool finish_refills_list;  // an open history list is rebuilt by the reload
    bool trims_first_box;      // the first box's two-digit check trims blanks first
    bool enter_needs_previous; // Enter in box k >= 2 refuses while box k - 1 is empty
    bool bonus_press_keeps;    // a press on the bonus box only focuses it
    bool move_focuses_first;   // a mouse move over Text2 gives it the focus
};

struct MenuLayout {
    // The window.
    int client_width, client_height;
    ui::Color back;
    ui::Color button_back;   // the buttons' own colour
    ui::Color face_letters;  // the letters of the button pictures
    ui::Color face_ground;   // the ground of the button pictures
    int rule_x;              // the vertical rule right of the tool buttons

    // Caption labels in creation order (Mini's label under 当番号 comes before the tool
    // buttons, which cover it in menu mode).
    std::span<ui::DesignRow const> captions;

    // Columns: Label1/Text1 at draw_left, number k at number_left + 480 (k - 1), the bonus
    // numbers at bonus_left.
    int draw_left;
    int number_left;
    std::array<int, 2> bonus_left;
    int label_top;           // the last-draw row; the entry row is at kEntryTop
    ui::Color number_label_back;
    ui::FontRow draw_label_font;
    ui::DesignRow status;           // the MenuStatusLine
    ui::Align bonus_box_align;

    // The bottom row: the buttons' names and Lefts.
    std::string_view finish_button, clear_button, register_button;  // 入力 is kEnterButton in every game
    int enter_left, finish_left, clear_left, register_left;

    // Opened by the start window's game button (Top 0).
    int switch_left;
    int switch_status_blanks;  // blanks before the status line's text

    // Entry mode.
    Message prompt;
    int entry_left_offset;                       // left of the start window's Left
    std::span<std::string_view const> entry_closes;  // windows closed by 入力, in order

    // Leaving entry mode.
    int finish_left_extra;     // beside the start window: + its Width + this

    // The entry boxes.
    std::array<BoxMessages, 9> messages;  // by field, 1 to K + B at index 0 to K + B - 1

    // The draw store.
    Message rejection;

    MenuQuirks quirks;
};

inline constexpr int kEntryTop = 1560;
inline constexpr std::string_view kEnterButton = "Command6";  // 入力
inline constexpr int kBoxWidth = 495;
inline constexpr int kRowHeight = 375;
inline constexpr int kColumnStep = 480;

inline constexpr ui::Color kDrawBoxBack = ui::palette::kLightOrange;   // NewEntryLook of Text1
inline constexpr ui::Color kNumberBoxBack = ui::palette::kLightYellow;  // NewEntryLook of the other boxes
inline constexpr ui::Color kCorrectionBack = ui::palette::kWhite;       // CorrectionLook

// What the store says, after the rejection text's blanks, when the draw was right but the
// files could not take it (a full disk, a folder that refuses writes, settings not loaded).
inline constexpr std::string_view kNotSaved = "保存できません";
// What the menu says when a stored draw cannot be read from its file.
inline constexpr std::string_view kNotRead = "記録を読めません";

MenuLayout const& menu_layout(shell::Game game);

// The pictured word of each button, by name: Command1 to Command9 in the game's order.
std::string_view button_word(MenuLayout const& layout, std::string_view button);

// A message in the rejection's place on the message line: after the rejection's blanks, but
// ending no further right than the rejection does, so that a longer text shows whole.
Message in_rejection_place(MenuLayout const& layout, std::string_view text);

}  // namespace history
