/*
 * Holds the three ticket check windows' designs as constant tables, one CheckLayout per game,
 * built at compile time by small helpers that fill DesignRow fields. check_layout hands a window
 * the entry for its game, and the window creates its controls from it and sets their tab order.
 * The window also names the winning, caption and result labels itself from first_winning,
 * first_row_caption and first_result, then looks controls up by name. So the label numbers here
 * are chosen to stay apart from those: Mini's results are Label7..11, its captions Label12..16,
 * its title Label17, its header Label18 and its notices Label19 and Label20.
 */
#include "wincheck/check_layout.hpp"

#include "ui/palette.hpp"

namespace wincheck {
namespace {

using namespace ui::palette;

constexpr std::string_view kGothic = "ＭＳ ゴシック";
constexpr ui::FontRow kNoticeFont{kGothic, 8.25, false};
// The foot starts just under the frame: 1200 + 2775 = 3975, and kFootTop is 105 below that.
constexpr int kFrameTop = 1200, kFrameHeight = 2775;
constexpr int kFootTop = 4080, kButtonWidth = 855, kRowHeight = 375;

// Built positionally, so kind stays Label and opaque stays false: the title is a centred, bold
// label over the window's own ground.
constexpr ui::DesignRow title(std::string_view name, std::string_view caption, ui::Rect rect) {
    return {name, caption, rect, kDarkBlue, ui::Align::Center, {kGothic, 9.75, true}};
}
constexpr ui::DesignRow header(std::string_view name, std::string_view caption, ui::Rect rect) {
    return {name, caption, rect, kBlue, ui::Align::Left, {kGothic, 9, false}};
}
// The only TextBox in the head, Text1; LOTO7 passes 0, which sets no typing limit, while the other
// two games stop at 4 characters.
constexpr ui::DesignRow draw_box(int max_length) {
    return {.name = "Text1", .rect = {240, kWinningTop, 735, kRowHeight}, .fore = kRed, .font = kNumberFont,
            .kind = ui::Kind::TextBox, .back = kLightYellow, .max_length = max_length, .tooltip = "抽選回番号"};
}
// The frame's caption sets the column numbers over the cell columns with blanks; a narrow
// proportional font puts them there.
constexpr ui::DesignRow frame(std::string_view caption, int width, ui::Color back) {
    // The frame's back is also the ground that the window gives each ticket number label inside
    // it, so the two colours always agree.
    return {.name = "Frame1", .text = caption, .rect = {240, kFrameTop, width, kFrameHeight}, .fore = kDarkBlue,
            .font = {"ＭＳ ＵＩ ゴシック", 9.75, false}, .kind = ui::Kind::Frame, .back = back};
}
constexpr ui::DesignRow sales_notice(std::string_view name, std::string_view caption, int width) {
    return {name, caption, {240, kFootTop, width, 255}, kRed, ui::Align::Left, kNoticeFont};
}
// It sits at 4320 with a height of 255, so its bottom is exactly kClientHeight, 4575. The window
// finds it as foot[1], so it must stay second in foot.
constexpr ui::DesignRow date_notice(std::string_view name) {
    return {name, "支払有効期限1年", {240, 4320, 2415, 255}, kRed, ui::Align::Left, kNoticeFont};
}
// Every button sits at kFootTop with the same width; here text is the pictured word and fore is
// the colour of the picture's letters.
constexpr ui::DesignRow button(std::string_view name, std::string_view word, int left, ui::Color ground) {
    return {.name = name, .text = word, .rect = {left, kFootTop, kButtonWidth, kRowHeight}, .fore = kDarkBlue,
            .kind = ui::Kind::CommandButton, .back = ground};
}

// The three windows walk alike: the draw number, 検索, the cells in grid order, then the other
// two buttons. So Tab after a cell's two digits always reaches the cell that follows it.
constexpr TabRun kMiniTabs[] = {{"Text", 1, 1}, {"Command", 1, 1}, {"Text", 2, 26}, {"Command", 2, 3}};
// The cells run from Text2 to Text(1 + 5N): 26 for Mini's five columns, 31 for LOTO6's six and 36
// for LOTO7's seven.
constexpr TabRun kLoto6Tabs[] = {{"Text", 1, 1}, {"Command", 1, 1}, {"Text", 2, 31}, {"Command", 2, 3}};
constexpr TabRun kLoto7Tabs[] = {{"Text", 1, 1}, {"Command", 1, 1}, {"Text", 2, 36}, {"Command", 2, 3}};

// check_layout indexes this array by the game's enum value, so the entries stand in that order:
// Mini, LOTO6, LOTO7. In each entry, CLS's right edge lines up with the frame's right edge; for
// Mini that is 4200 + 855 = 240 + 4815 = 5055. bonus_left's second entry is read only for a second
// bonus label.
constexpr std::array<CheckLayout, 3> kLayouts{{
    {
        .client_width = 5295,
        .back = kLightCyan,
        .head = {title("Label17", "当選確認表示Min", {1320, 120, 1815, 255}),
                 header("Label18", "抽選回番　      当 選 番 号          Bns", {240, 480, 3735, 255}), draw_box(4)},
        .first_winning = 1,
        .number_back = kLightGreen,
        .first_number_width = 525,
        .bonus_left = {3480, 0},
        .frame = frame("投票数   1       2      3      4       5      当選表示", 4815, kLightBlue),
        .first_row_caption = 12,
        .first_result = 7,
        .foot = {sales_notice("Label19", "当選番号は売場で再確認", 1935), date_notice("Label20"),
                 button("Command1", "検索", 2280, kLightBlue), button("Command2", "取消", 3240, kLightBlue),
                 button("Command3", "CLS", 4200, kLightBlue)},
        .tab_order = kMiniTabs,
    },
    {
        .client_width = 5775,
        .back = kLightGreen,
        .head = {title("Label9", "当選確認表示６", {1680, 120, 1575, 255}),
                 header("Label8", "抽選回番　　     　当 選 番 号      　　 　Bns", {240, 480, 4335, 255}), draw_box(4)},
        .first_winning = 1,
        .number_back = kLightCyan,
        .first_number_width = 495,
        .bonus_left = {3960, 0},
        .frame = frame("投票数    1      2      3      4       5      6      当選表示", 5295, kLightBlue),
        .first_row_caption = 10,
        .first_result = 15,
        .foot = {sales_notice("Label20", "LOTO売場で確認して下さい", 2415), date_notice("Label21"),
                 button("Command1", "検索", 2760, kLightBlue), button("Command2", "削除", 3720, kLightBlue),
                 button("Command3", "CLS", 4680, kLightBlue)},
        .tab_order = kLoto6Tabs,
    },
    {
        .client_width = 6285,
        .back = kLightBlue,
        .head = {title("Label1", "当選確認表示７", {1920, 120, 1695, 255}),
                 header("Label2", " 抽選回番　　          当 選 番 号             　Bn1   Bn2", {120, 480, 5295, 255}),
                 draw_box(0)},
        .first_winning = 3,
        .number_back = kLightOrange,
        .first_number_width = 495,
        .bonus_left = {4440, 4920},
        .frame = frame("投票数    1      2      3      4       5      6      7  　   当選表示", 5775, kLightPink),
        .first_row_caption = 12,
        .first_result = 17,
        .foot = {sales_notice("Label22", "LOTO売場で確認して下さい", 2655), date_notice("Label23"),
                 button("Command1", "検索", 3000, kLightPink), button("Command2", "削除", 4080, kLightPink),
                 button("Command3", "CLS", 5160, kLightPink)},
        .tab_order = kLoto7Tabs,
    },
}};

}  // namespace

CheckLayout const& check_layout(shell::Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

}  // namespace wincheck
