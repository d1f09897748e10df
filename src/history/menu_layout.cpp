/*
 * Holds the three games' menu windows as constant tables and answers lookups on them. Caption
 * rows, close lists and per-box messages are built as constexpr arrays and gathered into kLayouts,
 * which has one MenuLayout per game. menu_layout returns a reference into this static table, so
 * the reference stays valid for the whole program. button_word maps a button name to its pictured
 * word. in_rejection_place places another message where the rejection text would stand on the
 * message line.
 */
#include "history/menu_layout.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace history {
namespace {

using shell::Game;

constexpr ui::FontRow kTitleFont{"ＭＳ Ｐゴシック", 12, true};
constexpr ui::FontRow kHeaderFont{"ＭＳ ゴシック", 9, true};      // "回 数"
constexpr ui::FontRow kDigitFont{"ＭＳ ゴシック", 11.25, true};    // "1" ... "B2"
constexpr ui::FontRow kDefaultFont{"ＭＳ Ｐゴシック", 9, false};  // the window's own font
constexpr ui::FontRow kStatusFont{"ＭＳ ゴシック", 9, false};

using namespace ui::palette;

// Every digit caption sits on the row at top 480, is 255 high and uses kDigitFont. The caption
// lefts step by 480 like the entry boxes: Mini's "1" is at 2160 and its "5" at 2160 + 4 × 480 =
// 4080.
constexpr ui::DesignRow digit(std::string_view name, std::string_view caption, int left, ui::Color fore = kDarkBlue,
                             int width = 255, ui::Align align = ui::Align::Center) {
    return {name, caption, {left, 480, width, 255}, fore, align, kDigitFont};
}

// Mini has a single bonus caption, "Bn", which is left-aligned unlike the digits before it.
constexpr ui::DesignRow kMiniCaptions[] = {
    {"Label15", "MinLOTOメニュー", {1680, 120, 1935, 240}, kRed, ui::Align::Center, kTitleFont},
    {"Label8", "回 数", {1440, 480, 615, 255}, kRed, ui::Align::Center, kHeaderFont},
    digit("Label9", "1", 2160),
    digit("Label10", "2", 2640),
    digit("Label11", "3", 3120),
    digit("Label12", "4", 3600),
    digit("Label13", "5", 4080),
    digit("Label14", "Bn", 4560, kDarkBlue, 255, ui::Align::Left),
    // Under the 当番号 button; it shows when entry mode hides the tool buttons.
    {"Label17", " 当選番号    入力 ", {120, 1200, 855, 390}, kBlue, ui::Align::Left, kDefaultFont},
};

// The LOTO6 bonus caption is 495 wide, the same as kBoxWidth, and stands at 4920, the game's
// bonus_left.
constexpr ui::DesignRow kLoto6Captions[] = {
    {"Label17", "LOTO６メニュー ", {2025, 120, 1845, 240}, kRed, ui::Align::Center, kTitleFont},
    {"Label9", "回 数", {1440, 480, 615, 255}, kRed, ui::Align::Center, kHeaderFont},
    digit("Label10", "1", 2160),
    digit("Label11", "2", 2640),
    digit("Label12", "3", 3120),
    digit("Label13", "4", 3600),
    digit("Label14", "5", 4080),
    digit("Label15", "6", 4560),
    digit("Label16", "Bn", 4920, kDarkBlue, 495),
};

// LOTO7 has seven number captions, with "6" widened to 375, and two bonus captions, B1 and B2, 480
// apart.
constexpr ui::DesignRow kLoto7Captions[] = {
    {"Label17", "ＬＯＴＯ７メニュー ", {1980, 120, 1935, 240}, kRed, ui::Align::Center, kTitleFont},
    {"Label16", "回 数", {1320, 480, 615, 255}, kRed, ui::Align::Center, kHeaderFont},
    digit("Label11", "1", 2040),
    digit("Label12", "2", 2520),
    digit("Label13", "3", 3000),
    digit("Label14", "4", 3480),
    digit("Label15", "5", 3960),
    digit("Label18", "6", 4440, kBlue, 375),
    digit("Label19", "7", 4920, kBlue),
    digit("Label20", "B1", 5400, kBlue, 255, ui::Align::Left),
    digit("Label21", "B2", 5880, kBlue, 255, ui::Align::Left),
};

// The windows that 入力 closes, in the order they are closed. Mini and LOTO6 list 11 windows each
// and LOTO7 lists 13.
constexpr std::string_view kMiniCloses[] = {"Form2", "Form3", "Form4",  "Form5",  "Form6", "Form7",
                                            "Form8", "Form9", "Form10", "Form14", "Form27"};
constexpr std::string_view kLoto6Closes[] = {"Form9",  "Form10", "Form11", "Form12", "Form13", "Form14",
                                             "Form15", "Form17", "Form18", "Form19", "Form28"};
constexpr std::string_view kLoto7Closes[] = {"Form17", "Form18", "Form19", "Form20", "Form21",
                                             "Form22", "Form23", "Form24", "Form25", "Form26",
                                             "Form27", "Form28", "Form29"};

// In each Message the number is the count of blanks that str() puts before the text, so equal
// texts with different counts land in different columns.
constexpr Message kMiss8{8, "入力ミス"};
constexpr Message kMiss12{12, "入力ミス"};
constexpr Message kNone{0, ""};  // the last box's Enter is the draw store
constexpr Message kMiss10{10, "入力ミス"};
constexpr Message kError10{10, "入力エラーです？"};
constexpr Message kMissQ10{10, "入力ミスです？"};

// The arrays hold 9 entries but list only the game's fields: 6 for Mini, 7 for LOTO6 and 9 for
// LOTO7. The entries not listed are value-initialized to 0 blanks and an empty text. Entry i
// belongs to field i + 1.
constexpr std::array<BoxMessages, 9> kMiniMessages{{
    {kMiss8, kMiss8}, {kMiss8, kMiss8}, {kMiss8, kMiss8}, {kMiss8, kMiss8}, {kMiss8, kMiss8}, {kMiss12, kNone},
}};
constexpr std::array<BoxMessages, 9> kLoto6Messages{{
    {kMiss8, kMiss8}, {kMiss8, kMiss8}, {kMiss8, {28, "入力ミス"}}, {kMiss8, kMiss8}, {kMiss8, kMiss8},
    {kMiss8, kMiss8}, {kMiss12, kNone},
}};
constexpr std::array<BoxMessages, 9> kLoto7Messages{{
    {kMiss10, kMiss10}, {kError10, kMiss10}, {kError10, kMiss10}, {kError10, kMiss10}, {kMissQ10, kMiss10},
    {kError10, kMiss10}, {kError10, kMiss10}, {kError10, kError10}, {kError10, kNone},
}};

// menu_layout indexes this array by the numeric value of Game, so entry i serves the game whose
// value is i. The order Mini, LOTO6, LOTO7 has to match that numbering.
constexpr std::array<MenuLayout, 3> kLayouts{{
    {  // Mini, Form5
        .client_width = 5085,
        .client_height = 2685,
        .back = kLightCyan,
        .button_back = kCyan,
        .face_letters = kMaroon,
        .face_ground = kCyan,
        .rule_x = 1200,
        .captions = kMiniCaptions,
        .draw_left = 1320,
        .number_left = 2040,
        .bonus_left = {4440, 0},
        .label_top = 800,
        .number_label_back = kLightGreen,
        .draw_label_font = {"ＭＳ Ｐゴシック", 14.25, true},
        .status = {"Label16", "", {1320, 1320, 3615, 255}, kRed, ui::Align::Center, kStatusFont},
        .bonus_box_align = ui::Align::Right,
        .finish_button = "Command8",
        .clear_button = "Command9",
        .register_button = "Command7",
        .enter_left = 1320,
        .finish_left = 2280,
        .clear_left = 3240,
        .register_left = 4200,
        .switch_left = 5370,
        .switch_status_blanks = 0,
        .prompt = {0, "当選番号を入力して下さい(入力後(CR))"},
        .entry_left_offset = 70,
        .entry_closes = kMiniCloses,
        .finish_left_extra = 360,
        .messages = kMiniMessages,
        .rejection = {5, "入力エラーです？"},
        .quirks = {.enter_writes_mark = true, .clear_writes_mark = true, .finish_writes_status = false,
                   .finish_focuses_menu = true, .finish_refills_list = true, .trims_first_box = false,
                   .enter_needs_previous = false, .bonus_press_keeps = true, .move_focuses_first = true},
    },
    {  // LOTO6, Form9
        .client_width = 5565,
        .client_height = 2745,
        .back = kLightGreen,
        .button_back = kPaleGreen,
        .face_letters = kSteelBlue,
        .face_ground = kPaleGreen,
        .rule_x = 1200,
        .captions = kLoto6Captions,
        .draw_left = 1320,
        .number_left = 2040,
        .bonus_left = {4920, 0},
        .label_top = 800,
        .number_label_back = kLightCyan,
        .draw_label_font = {"ＭＳ ゴシック", 14.25, true},
        .status = {"Label18", "", {1320, 1320, 4095, 255}, kRed, ui::Align::Left, kStatusFont},
        .bonus_box_align = ui::Align::Center,
        .finish_button = "Command7",
        .clear_button = "Command8",
        .register_button = "Command9",
        .enter_left = 1320,
        .finish_left = 2400,
        .clear_left = 3480,
        .register_left = 4560,
        .switch_left = 5350,
        .switch_status_blanks = 0,
        .prompt = {7, "当選番号を入力して下さい(入力後(CR)）"},
        .entry_left_offset = 550,
        .entry_closes = kLoto6Closes,
        .finish_left_extra = 360,
        .messages = kLoto6Messages,
        // 29 blanks, not 36: with 36 the message wraps behind the boxes and only its first
        // letters show.
        .rejection = {29, "入力エラーです？"},
        .quirks = {.enter_writes_mark = true, .clear_writes_mark = false, .finish_writes_status = true,
                   .finish_focuses_menu = false, .finish_refills_list = false, .trims_first_box = false,
                   .enter_needs_previous = true, .bonus_press_keeps = true, .move_focuses_first = true},
    },
    {  // LOTO7, Form24
        .client_width = 6435,
        .client_height = 2745,
        .back = kLightBlue,
        .button_back = kLightBlue,
        .face_letters = kWhite,
        .face_ground = kPeriwinkle,
        .rule_x = 1080,
        .captions = kLoto7Captions,
        .draw_left = 1200,
        .number_left = 1920,
        .bonus_left = {5280, 5760},
        .label_top = 840,
        .number_label_back = kLightCyan,
        .draw_label_font = {"ＭＳ ゴシック", 14.25, true},
        .status = {"Label22", "", {1200, 1320, 5055, 255}, kRed, ui::Align::Left, kDefaultFont},
        .bonus_box_align = ui::Align::Center,
        .finish_button = "Command7",
        .clear_button = "Command8",
        .register_button = "Command9",
        .enter_left = 1200,
        .finish_left = 2400,
        .clear_left = 3600,
        .register_left = 4800,
        .switch_left = 5550,
        .switch_status_blanks = 10,
        .prompt = {14, "当選番号を入力して下さい(入力後 (CR)）"},
        .entry_left_offset = 1100,
        .entry_closes = kLoto7Closes,
        .finish_left_extra = 540,
        .messages = kLoto7Messages,
        .rejection = {10, "入力エラーです？"},
        .quirks = {.enter_writes_mark = false, .clear_writes_mark = true, .finish_writes_status = false,
                   .finish_focuses_menu = true, .finish_refills_list = false, .trims_first_box = true,
                   .enter_needs_previous = false, .bonus_press_keeps = false, .move_focuses_first = false},
    },
}};

}  // namespace

MenuLayout const& menu_layout(Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

// The fixed names Command1 to Command5 and kEnterButton are tested first. After them come the
// game's own names for 入終, 取消 and 登録, which differ between the games; for example, 入終 is Command8
// in Mini and Command7 in the other two. A name that matches none of these gives an empty view.
std::string_view button_word(MenuLayout const& layout, std::string_view button) {
    if (button == "Command1") return "検索";
    if (button == "Command2") return "予想";
    if (button == "Command3") return "当番号";
    if (button == "Command4") return "統計";
    if (button == "Command5") return "出現数";
    if (button == kEnterButton) return "入力";
    if (button == layout.finish_button) return "入終";
    if (button == layout.clear_button) return "取消";
    if (button == layout.register_button) return "登録";
    return {};
}

// Example for LOTO6, whose rejection text is 8 full-width characters, or 16 cells, behind 29
// blanks. "保存できません" has 14 cells, so longer is 0 and the message keeps all 29 blanks. A text of 20
// cells gives longer 4 and 25 blanks, so it ends in the same column as the rejection.
Message in_rejection_place(MenuLayout const& layout, std::string_view text) {
    // The message line's font sets a half-width character in one cell and a full-width one
    // in two: as many cells as the text has bytes in the files' encoding.
    auto const cells = [](std::string_view utf8) { return static_cast<int>(platform::utf8_to_cp932(utf8).size()); };
    // Clamped at 0, so a text shorter than the rejection starts in the same column as the
    // rejection and does not move right.
    int const longer = std::max(0, cells(text) - cells(layout.rejection.text));
    // When the text is longer than the rejection by more than its blanks, the blanks become 0 and
    // the text starts at the left edge. In Mini, with 5 blanks, a text of 24 cells gives longer 8,
    // so the blanks become 0.
    return {std::max(0, layout.rejection.blanks - longer), text};
}

}  // namespace history
