/*
 * Holds the search window designs of the three games as constant tables, one SearchLayout per
 * game, built at compile time. Small row helpers and per-game arrays of headings, slot positions
 * and slot maximums feed them. search_layout picks a table by the game's enum value. The search
 * window reads its table once, when it is created, and takes from it its controls, widths, texts
 * and the few behaviours in which the games differ. Nothing here changes at run time.
 */
#include "stats/search_layout.hpp"

namespace stats {
namespace {

using namespace ui::palette;

// These fonts are shared: the title uses the first, the span label, hit label and slot caption use
// the small one, and every column heading uses the Mincho row.
constexpr ui::FontRow kTitleFont{"ＭＳ Ｐゴシック", 12, true};
constexpr ui::FontRow kSmallFont{"ＭＳ Ｐゴシック", 9, false};
constexpr ui::FontRow kMincho{"ＭＳ 明朝", 9.75, true};

// Each helper fixes what the three windows share and takes only what differs, mostly the control
// name and left edge. The names differ between games: for example, the title is Label1 in Mini but
// Label4 in LOTO6 and LOTO7.
constexpr ui::DesignRow title(std::string_view name, int left) {
    return {name, "検 索", {left, 120, 975, 255}, kDarkBlue, ui::Align::Center, kTitleFont};
}
constexpr ui::DesignRow span_label(std::string_view name, std::string_view text, int left, int width) {
    return {name, text, {left, 360, width, 255}, kDarkBlue, ui::Align::Center, kSmallFont};
}
constexpr ui::DesignRow heading(std::string_view name, std::string_view caption, ui::Rect rect, ui::Color fore) {
    return {name, caption, rect, fore, ui::Align::Left, kMincho};
}
// Drawn opaque on light orange. The search window replaces its design text "00" with the padded
// hit count, or clears it before a search.
constexpr ui::DesignRow hit_label(std::string_view name, int left) {
    return {.name = name, .text = "00", .rect = {left, 2880, 390, 220}, .fore = kBlue, .font = kSmallFont,
            .back = kLightOrange, .opaque = true};
}
constexpr ui::DesignRow slot_caption(std::string_view name) {
    return {name, "検索番号", {480, 3300, 855, 210}, kDarkBlue, ui::Align::Right, kSmallFont};
}

// The headings of each game. Their names and count differ: LOTO7 has two bonus headings (B1, B2)
// where the other games have one (Bn).
constexpr ui::DesignRow kMiniHeadings[] = {
    heading("Label2", "回数", {180, 600, 495, 255}, kRed),
    heading("Label3", "抽選番号", {720, 420, 420, 420}, kDarkBlue),
    heading("Label4", "1  2  3  4  5", {1440, 600, 1695, 255}, kDarkBlue),
    heading("Label13", "Bn", {3190, 600, 330, 255}, kBlue),
};
constexpr ui::DesignRow kLoto6Headings[] = {
    heading("Label1", "回数", {180, 600, 495, 255}, kRed),
    heading("Label2", "抽選番号", {720, 420, 420, 420}, kDarkBlue),
    heading("Label3", "1  2  3  4  5  6", {1440, 600, 2055, 255}, kDarkBlue),
    heading("Label14", "Bn", {3540, 600, 330, 255}, kBlue),
};
constexpr ui::DesignRow kLoto7Headings[] = {
    heading("Label1", "回数", {120, 600, 495, 255}, kRed),
    heading("Label2", "抽選番号", {750, 420, 420, 420}, kDarkBlue),
    heading("Label3", "1  2  3  4  5  6  7", {1480, 600, 2415, 255}, kDarkBlue),
    heading("Label15", "B1", {3930, 600, 330, 255}, kBlue),
    heading("Label16", "B2", {4310, 600, 330, 255}, kBlue),
};

// Left edges of the slots and of the echo labels above them, one entry per slot. The window reads
// entry k-1 for slot k, so each array holds as many entries as its game has slots.
constexpr int kMiniSlotLefts[] = {1380, 1720, 2100, 2460, 2820};
constexpr int kLoto6SlotLefts[] = {1380, 1740, 2100, 2460, 2820, 3180};
constexpr int kLoto7SlotLefts[] = {1410, 1770, 2130, 2490, 2850, 3210, 3570};
// Entry k-1 is the largest value slot k accepts on Enter. slot_accepted also refuses a value that
// is not above every earlier slot's value, so slot 2 holding 07 refuses 05 even though 05 is
// within its maximum.
constexpr int kMiniSlotMaximum[] = {28, 29, 30, 31, 31};
// Every LOTO6 slot takes up to the game's own entry limit of its position, so that draws
// whose later numbers are 40 to 43 can be searched.
constexpr int kLoto6SlotMaximum[] = {38, 39, 40, 41, 42, 43};
constexpr int kLoto7SlotMaximum[] = {31, 32, 33, 34, 35, 36, 37};

// The order must follow the values of shell::Game, because search_layout indexes this array by
// them: Mini, LOTO6, then LOTO7, told apart here by their 5, 6 and 7 slot positions. Mini alone
// has timer_from_creation off, so its window's timer is never started.
constexpr std::array<SearchLayout, 3> kLayouts{{
    {
        .client_width = 3660,
        .back = kLightCyan,
        .title = title("Label1", 1440),
        .span_label = span_label("Label11", "100-200", 2640, 975),
        .headings = kMiniHeadings,
        .list = {120, 840, 3375, 2010},
        .hit_label = hit_label("Label12", 175),
        .slot_caption = slot_caption("Label5"),
        .slot_lefts = kMiniSlotLefts,
        .slot_maximum = kMiniSlotMaximum,
        .frame = {120, 3560, 2460, 940},
        .frame_back = kLightGreen,
        .frame_options = {{{120, 240}, {120, 600}, {840, 240}, {840, 600}, {1680, 600}}},
        .option_3000 = {1800, 3780},
        .button_left = 2760,
        .button_width = 735,
        .narrow_width = 3770,
        .narrow_list_width = 3380,
        .wide_width = 3970,
        .wide_list_width = 3610,
        .no_input_last = "          入力無し",
        .help_variant = {" 検索１枠-２枠叉は1枠-5枠まで", " 2_5 / 2_7_31"},
        .quirks = {.option1_clears_3000 = false, .option5_always_off = false,
                   .slot1_blanks_hit_label = true, .silent_enter_slot = 0, .timer_from_creation = false},
    },
    {
        .client_width = 4035,
        .back = kLightGreen,
        .title = title("Label4", 1560),
        .span_label = span_label("Label5", "100-300", 3000, 975),
        .headings = kLoto6Headings,
        .list = {120, 840, 3735, 2010},
        .hit_label = hit_label("Label13", 175),
        .slot_caption = slot_caption("Label12"),
        .slot_lefts = kLoto6SlotLefts,
        .slot_maximum = kLoto6SlotMaximum,
        .frame = {240, 3480, 2535, 975},
        .frame_back = kLightCyan,
        .frame_options = {{{120, 240}, {120, 600}, {960, 240}, {960, 600}, {1680, 600}}},
        .option_3000 = {1920, 3740},
        .button_left = 3000,
        .button_width = 855,
        .narrow_width = 4100,
        .narrow_list_width = 3750,
        .wide_width = 4340,
        .wide_list_width = 3990,
        .no_input_last = "          入力無し",
        .help_variant = {" 検索１枠-２枠叉は1枠-6枠まで", " 2_6 / 2_7_36"},
        .quirks = {.option1_clears_3000 = false, .option5_always_off = false,
                   .slot1_blanks_hit_label = true, .silent_enter_slot = 0, .timer_from_creation = true},
    },
    {
        .client_width = 5040,
        .back = kLightBlue,
        .title = title("Label4", 2100),
        .span_label = span_label("Label5", "100-500", 3720, 1005),
        .headings = kLoto7Headings,
        .list = {150, 840, 4695, 2010},
        .hit_label = hit_label("Label14", 210),
        .slot_caption = slot_caption("Label13"),
        .slot_lefts = kLoto7SlotLefts,
        .slot_maximum = kLoto7SlotMaximum,
        .frame = {360, 3560, 2775, 940},
        .frame_back = kLightPink,
        .frame_options = {{{120, 240}, {120, 600}, {960, 240}, {960, 600}, {1800, 600}}},
        .option_3000 = {2160, 3800},
        .button_left = 3720,
        .button_width = 975,
        .narrow_width = 4850,
        .narrow_list_width = 4430,
        .wide_width = 5120,
        .wide_list_width = 4700,
        .no_input_last = "         入力無し",
        .help_variant = {" 検索番号１枠-２枠叉は1枠-6枠まで", " 2_6 / 2_7_36"},
        .quirks = {.option1_clears_3000 = true, .option5_always_off = true,
                   .slot1_blanks_hit_label = false, .silent_enter_slot = 3, .timer_from_creation = true},
    },
}};

}  // namespace

// There is no range check: the game must be one of the three values the table covers.
SearchLayout const& search_layout(shell::Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

}  // namespace stats
