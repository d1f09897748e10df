/*
 * Holds one fixed, constant-built screen layout for the history list of each of the three games,
 * and hands it out by game. The small constexpr helpers give each kind of caption the top, height,
 * colour, alignment and font it shares across games, so each record only supplies names, positions
 * and widths. Each record also carries per-game quirks for the list's timer. Because the records
 * live in a static table, the reference returned by list_layout stays valid for the whole program.
 */
#include "history/list_layout.hpp"

#include "ui/palette.hpp"

namespace history {
namespace {

using namespace ui::palette;

constexpr ui::FontRow kTitleFont{"ＭＳ Ｐゴシック", 12, true};
constexpr ui::FontRow kSmallFont{"ＭＳ Ｐゴシック", 9, false};
constexpr ui::FontRow kMincho{"ＭＳ 明朝", 9.75, true};
constexpr ui::FontRow kGothic{"ＭＳ ゴシック", 9.75, true};

// Every column header sits at top 600 with height 240, in dark blue and left aligned; only the
// name, text, left, width and font differ by game.
constexpr ui::DesignRow header(std::string_view name, std::string_view caption, int left, int width, ui::FontRow font) {
    return {name, caption, {left, 600, width, 240}, kDarkBlue, ui::Align::Left, font};
}
// The title always reads 当選番号 in red, centred at top 120.
constexpr ui::DesignRow title(std::string_view name, int left, int width) {
    return {name, "当選番号", {left, 120, width, 255}, kRed, ui::Align::Center, kTitleFont};
}
constexpr ui::DesignRow draw_caption(std::string_view name, std::string_view caption, int left) {
    return {name, caption, {left, 600, 495, 240}, kDarkBlue, ui::Align::Left, kSmallFont};
}
// The box caption has the same rectangle in all three games; only its control name differs.
constexpr ui::DesignRow box_caption(std::string_view name) {
    return {name, "回数番号", {840, 3120, 1095, 255}, kDarkBlue, ui::Align::Left, kSmallFont};
}

// Mini puts its bonus heading inside the one main header, while LOTO6 and LOTO7 give each bonus
// its own label to the right (3080, and 3400 and 3770).
constexpr ui::DesignRow kMiniHeaders[] = {header("Label3", "1  2  3  4  5  Bn", 960, 2295, kMincho)};
constexpr ui::DesignRow kLoto6Headers[] = {
    header("Label1", "1  2  3  4  5  6 ", 960, 2055, kGothic),
    header("Label5", "Bn", 3080, 375, kGothic),
};
constexpr ui::DesignRow kLoto7Headers[] = {
    header("Label5", "1  2  3  4  5  6  7 ", 960, 2415, kGothic),
    header("Label6", "B1", 3400, 375, kGothic),
    header("Label4", "B2", 3770, 375, kGothic),
};

// Records are indexed by the game's enum value, so their order must follow that enum's order.
constexpr std::array<ListLayout, 3> kLayouts{{
    {
        .client_width = 3405,
        .back = kLightCyan,
        .logo = "Picture3",
        .title = title("Label1", 1200, 1095),
        .draw_caption = draw_caption("Label2", "回 数", 200),
        .headers = kMiniHeaders,
        .list_width = 3135,
        .list_font = kMincho,
        .draw_box_back = kLightGreen,
        .box_caption = box_caption("Label4"),
        .first_button = "Command2",
        .close_button = "Command1",
        .step_left = 480,
        .wide_left = 1920,
        .quirks = {.timer_from_creation = false, .close_stops_timer = false},
    },
    {
        .client_width = 3750,
        .back = kLightGreen,
        .logo = "Picture4",
        .title = title("Label2", 1320, 1335),
        .draw_caption = draw_caption("Label3", "回 数", 240),
        .headers = kLoto6Headers,
        .list_width = 3500,
        .list_font = kGothic,
        .draw_box_back = kLightCyan,
        .box_caption = box_caption("Label4"),
        .first_button = "Command1",
        .close_button = "Command2",
        .step_left = 600,
        .wide_left = 2040,
        .quirks = {.timer_from_creation = true, .close_stops_timer = false},
    },
    {
        .client_width = 4500,
        .back = kLightBlue,
        .logo = "Picture4",
        .title = title("Label2", 1680, 1335),
        .draw_caption = draw_caption("Label1", "回数", 240),
        .headers = kLoto7Headers,
        .list_width = 4215,
        .list_font = kGothic,
        .draw_box_back = kLightCyan,
        .box_caption = box_caption("Label3"),
        .first_button = "Command1",
        .close_button = "Command2",
        .step_left = 1080,
        .wide_left = 2760,
        .quirks = {.timer_from_creation = true, .close_stops_timer = true},
    },
}};

}  // namespace

// The game must convert to 0, 1 or 2 to index the table.
ListLayout const& list_layout(shell::Game game) { return kLayouts[static_cast<std::size_t>(game)]; }

}  // namespace history
